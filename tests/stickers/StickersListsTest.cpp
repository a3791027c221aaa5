// The album's records and tiles on their own: the compound season joining the server's copy with the
// shipped record, the collection tile's progress, the sticker tile's face and the season timer.
#include <gtest/gtest.h>

#include <string>

#include "foundation/json/JsonSettings.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "stickers/album/StickersLists.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace {

using namespace game;
using platform::GameObject;
using platform::LogLevel;

constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kMinute = 60LL * 1000;
constexpr std::int64_t kDay = 24 * 60 * kMinute;

StickersSeason Record() {
    return JsonSettings::Deserialize<StickersSeason>(
        R"({"id":5,"collections":[)"
        R"({"id":1,"name":"A","thumbnail":"t1","stickers":[{"id":11,"stickerSprite":"s11"},{"id":12,"stickerSprite":"s12"}]},)"
        R"({"id":2,"name":"B","stickers":[{"id":21,"stickerSprite":"s21"},{"id":21,"stickerSprite":"other"}]},)"
        R"({"id":1,"name":"repeated","stickers":[]}]})");
}

StickersSeasonDetailsResponse Details(const std::string& collections, std::int64_t start = 0, std::int64_t end = 0) {
    return JsonSettings::Deserialize<StickersSeasonDetailsResponse>(
        R"({"season":{"id":5,"active":true,"startTime":)" + std::to_string(start) + R"(,"endTime":)" +
        std::to_string(end) + R"(},"collections":[)" + collections + "]}");
}

class StickersTiles : public ::testing::Test {
protected:
    StickersTiles() { AbsoluteTime::UpdateTimeReference(kNow); }
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
};

}  // namespace

// Catches collections or stickers the record lacks shown (with no name or picture), the server's order
// replaced by the record's, and a repeated id shown twice or by its later entry.
TEST_F(StickersTiles, TheCompoundSeasonKeepsTheServersOrderAndDropsWhatTheRecordLacks) {
    const StickersCompoundSeason season(
        Details(R"({"collectionId":2,"stickers":[{"stickerId":21,"name":"x"},{"stickerId":21,"name":"again"}]},)"
                R"({"collectionId":9,"stickers":[]},)"
                R"({"collectionId":1,"stickers":[{"stickerId":12,"name":"b"},{"stickerId":99},{"stickerId":11,"name":"a"}]},)"
                R"({"collectionId":2,"stickers":[]})"),
        Record(), "thumb");
    ASSERT_EQ(season.Collections().size(), 2u);
    const auto& b = *season.Collections()[0];
    const auto& a = *season.Collections()[1];
    EXPECT_EQ(b.Name, "B");
    ASSERT_EQ(b.Stickers().size(), 1u);
    EXPECT_EQ(b.Stickers()[0]->Sprite, "s21");
    EXPECT_EQ(b.Stickers()[0]->Name, "x");
    EXPECT_EQ(a.Name, "A");
    EXPECT_EQ(a.Thumbnail, "t1");
    ASSERT_EQ(a.Stickers().size(), 2u);
    EXPECT_EQ(a.Stickers()[0]->Data.stickerId, 12);
    EXPECT_EQ(a.Stickers()[1]->Data.stickerId, 11);
    // The record's repeated collection 1 and sticker 21, and the server's repeated 21 and collection 2.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);

    // A drawn sticker the season lacks still has a face, without a picture.
    const StickersCompoundSticker drawn(JsonSettings::Deserialize<StickersStickerResponse>(R"({"stickerId":77,"name":"n"})"),
                                        nullptr);
    EXPECT_TRUE(drawn.Sprite.empty());
    EXPECT_EQ(drawn.Name, "n");
}

// Catches a division by zero or a fill beyond the bar for odd counts, the completed look on an
// unfinished collection, and the count text in another form.
TEST_F(StickersTiles, ACollectionTileShowsItsProgress) {
    struct Case {
        int found, count;
        float fill;
        bool completedLook;
        const char* text;
    };
    const Case cases[] = {
        {12, 12, 1.0f, true, "12 / 12"}, {3, 12, 0.25f, false, "3 / 12"}, {0, 0, 1.0f, true, "0 / 0"},
        {2, -1, 1.0f, true, "2 / -1"},   {13, 12, 1.0f, false, "13 / 12"},
    };
    auto o = GameObject::Create("Tile");
    auto tile = o->AddComponent<CollectionListItem>();
    tile->progressBarImage = GameObject::Create("Bar", o)->AddComponent<platform::Image>();
    tile->progressText = GameObject::Create("Text", o)->AddComponent<platform::Text>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto data = JsonSettings::Deserialize<StickersCollectionResponse>(
            R"({"collectionId":1,"foundStickers":)" + std::to_string(c.found) + R"(,"stickersCount":)" + std::to_string(c.count) + "}");
        tile->Bind(std::make_shared<StickersCompoundCollection>(data, StickersCollection(1, {})), {});
        EXPECT_FLOAT_EQ(tile->progressBarImage->fillAmount(), c.fill);
        EXPECT_EQ(tile->progressBarImage->sprite(),
                  c.completedLook ? tile->completedProgressBarSprite : tile->inProgressProgressBarSprite);
        EXPECT_EQ(tile->progressText->text(), c.text);
    }
}

// Catches a missing sticker's picture or name given away, the placeholder not standing in for a
// missing picture, and a rarity without a look that changes the tile or fails it.
TEST_F(StickersTiles, AStickerTileShowsAMissingStickerAsASilhouetteAndQuestionMarks) {
    auto o = GameObject::Create("Tile");
    auto tile = o->AddComponent<StickerListItem>();
    tile->backgroundImage = o->AddComponent<platform::Image>();
    tile->stickerImage = GameObject::Create("Picture", o)->AddComponent<platform::Image>();
    tile->stickerOutlineImage = GameObject::Create("Silhouette", o)->AddComponent<platform::Image>();
    tile->stickerOutline = tile->stickerOutlineImage->gameObject().AddComponent<platform::Outline>();
    tile->stickerNameText = GameObject::Create("Name", o)->AddComponent<platform::Text>();
    tile->raritySettings = {{StickerRarity::GOLD, "gold", platform::Color::white(), false, false}};
    auto sticker = [](bool found, const std::string& picture, const std::string& rarity) {
        const Sticker asset(1, StickerRarity::GOLD, picture, "Whale");
        return StickersCompoundSticker(JsonSettings::Deserialize<StickersStickerResponse>(
                                           R"({"stickerId":1,"name":"Whale","rarity":")" + rarity + R"(","found":)" +
                                           (found ? "true" : "false") + "}"),
                                       &asset);
    };

    tile->Bind(sticker(false, "whale", "GOLD"));
    EXPECT_EQ(tile->stickerNameText->text(), "???");
    EXPECT_FALSE(tile->stickerImage->gameObject().activeSelf());
    EXPECT_TRUE(tile->stickerOutlineImage->gameObject().activeSelf());
    EXPECT_TRUE(tile->stickerOutline->enabled());
    EXPECT_EQ(tile->backgroundImage->sprite(), "gold");

    tile->BindWithNonUserData(sticker(false, "whale", "GOLD"));
    EXPECT_EQ(tile->stickerNameText->text(), "Whale");
    EXPECT_TRUE(tile->stickerImage->gameObject().activeSelf());
    EXPECT_EQ(tile->stickerImage->sprite(), "whale");
    EXPECT_FALSE(tile->stickerOutlineImage->gameObject().activeSelf());

    tile->Bind(sticker(true, "", "GOLD"));
    EXPECT_EQ(tile->stickerImage->sprite(), tile->placeholderSprite);
    EXPECT_EQ(tile->stickerNameText->text(), "Whale");

    tile->Bind(sticker(true, "whale", "EPIC"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no look for the rarity EPIC"));
    EXPECT_EQ(tile->backgroundImage->sprite(), "gold");
    EXPECT_EQ(tile->stickerNameText->text(), "Whale");
}

// Catches the minutes written without their two digits, the red look a day early or late, a fill that
// runs the wrong way, and a division by a season of no length.
TEST_F(StickersTiles, TheSeasonTimerReadsTheTimeLeftAndTurnsRedInTheLastThreeDays) {
    struct Case {
        const char* name;
        std::int64_t start, end;
        const char* text;
        bool red;
        float fill;
    };
    const Case cases[] = {
        {"2 d 5 h 7 min left", kNow - 10 * kDay, kNow + 2 * kDay + 5 * 60 * kMinute + 7 * kMinute, "2D 5H 07M", true, -1},
        {"3 d 1 min left", kNow - 3 * kDay - kMinute, kNow + 3 * kDay + kMinute, "3D 0H 01M", false, 0.5f},
        {"past its end", kNow - 10 * kDay, kNow - kDay, "0D 0H 00M", true, 1.0f},
        {"ends at its start", kNow + kDay, kNow + kDay, "1D 0H 00M", true, 1.0f},
    };
    auto o = GameObject::Create("Album");
    auto ui = o->AddComponent<StickersUIManager>();
    auto timer = o->AddComponent<StickersSeasonProgressController>();
    timer->uiManager = ui;
    timer->progressBarImage = GameObject::Create("Bar", o)->AddComponent<platform::Image>();
    timer->timeLeftText = GameObject::Create("Left", o)->AddComponent<platform::Text>();
    timer->redTimerBackground = GameObject::Create("Red", o);
    frames.Tick();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AbsoluteTime::UpdateTimeReference(kNow);
        ui->SelectedSeason.SetValueAndForceNotify(
            std::make_shared<StickersCompoundSeason>(Details("", c.start, c.end), StickersSeason{}, ""));
        EXPECT_EQ(timer->timeLeftText->text(), c.text);
        EXPECT_EQ(timer->redTimerBackground->activeSelf(), c.red);
        EXPECT_EQ(timer->progressBarImage->sprite(), c.red ? timer->redBar : timer->greenBar);
        if (c.fill >= 0) {
            EXPECT_NEAR(timer->progressBarImage->fillAmount(), c.fill, 1e-3);
        }
    }
    ui->SelectedSeason.SetValueAndForceNotify(nullptr);
    EXPECT_EQ(timer->timeLeftText->text(), "-");
    EXPECT_FLOAT_EQ(timer->progressBarImage->fillAmount(), 0);
}
