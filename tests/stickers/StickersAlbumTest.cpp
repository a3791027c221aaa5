// The sticker album against the test's loopback server: the first screen the season list decides, a
// collection's stickers and the walk back to the lobby, merges of the shown season, a season record
// downloaded once, openings that carry a profile or not, failures that must not leave the player under
// the loading screen, and the album status the lobby's badge follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/OnDemandContent.h"
#include "stickers/album/StickersLists.h"
#include "stickers/album/StickersScenes.h"
#include "foundation/json/JsonSettings.h"
#include "store/support/StoreFixture.h"
#include "support/game/Outcome.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiRoot.h"

namespace {

using namespace game;
using platform::LogLevel;
using platform::Ref;
using testsupport::Reply;
using DataSet = NavigationState::DataSet;

constexpr std::int64_t kDay = 24LL * 3600 * 1000;
// The fixture's server-anchored now.
constexpr std::int64_t kAt = 1'800'000'000'000;

std::string Head(std::int64_t id, bool active) {
    const auto start = kAt - (active ? 10 : 60) * kDay;
    const auto end = kAt + (active ? 30 : -20) * kDay;
    return R"({"id":)" + std::to_string(id) + R"(,"active":)" + (active ? "true" : "false") + R"(,"startTime":)" +
           std::to_string(start) + R"(,"endTime":)" + std::to_string(end) + "}";
}

std::string StickerJson(std::int64_t id, bool found, const std::string& name) {
    return R"({"stickerId":)" + std::to_string(id) + R"(,"rarity":"BRONZE","found":)" + (found ? "true" : "false") +
           R"(,"foundCount":1,"name":")" + name + R"("})";
}

std::string Collection(std::int64_t id, const std::vector<std::string>& stickers, int found, bool redeemable = false) {
    std::string list;
    for (const auto& s : stickers) list += (list.empty() ? "" : ",") + s;
    return R"({"seasonId":5,"collectionId":)" + std::to_string(id) + R"(,"collectionReward":{"coinsReward":100,"redeemable":)" +
           (redeemable ? "true" : "false") + R"(},"stickers":[)" + list + R"(],"foundStickers":)" + std::to_string(found) +
           R"(,"stickersCount":)" + std::to_string(stickers.size()) + "}";
}

// Season 5 as the server sends it: the complete Space first, a collection the record lacks, then Ocean.
std::string Season5(bool starfishFound = false) {
    return R"({"season":)" + Head(5, true) + R"(,"seasonReward":{"coinsReward":9},"collections":[)" +
           Collection(53, {StickerJson(5301, true, "Moon"), StickerJson(5302, true, "Comet"), StickerJson(5303, true, "Rocket")}, 3, true) +
           "," + Collection(99, {StickerJson(9901, true, "Ghost")}, 1) + "," +
           Collection(51, {StickerJson(5101, true, "Shell"), StickerJson(5102, starfishFound, "Starfish")}, starfishFound ? 2 : 1) +
           "]}";
}

std::string Season4() {
    return R"({"season":)" + Head(4, false) + R"(,"seasonReward":{},"collections":[)" +
           Collection(41, {StickerJson(4101, true, "Knight"), StickerJson(4102, false, "Princess")}, 1) + "]}";
}

std::string Packs(std::int64_t freeAt) {
    return R"({"freePack":{"freePackAvailableAt":)" + std::to_string(freeAt) + R"(,"adAvailableAt":)" +
           std::to_string(freeAt) + R"(,"freePackData":{"packId":1,"freePack":true}},"purchasablePacks":[{"packId":3}]})";
}

class StickersAlbumTest : public storetest::StoreFixture {
protected:
    StickersAlbumTest() {
        StickersDataManager::ForgetLoadedSeasonRecords();
        frames.engine().scenes().Register(kStickersSceneName, BuildStickersScene);
        frames.engine().scenes().Register("MainMenu", [] { BuildUiRoot(); });
        server.On("GET", "/rest/stickers/packs", Reply::Ok(Packs(1)));
        server.On("GET", "/rest/stickers/seasons/5", Reply::Ok(Season5()));
        server.On("GET", "/rest/stickers/seasons/4", Reply::Ok(Season4()));
    }
    ~StickersAlbumTest() override { StickersDataManager::ForgetLoadedSeasonRecords(); }

    void ServeSeasons(const std::string& active, const std::string& completed = "") {
        server.On("GET", "/rest/stickers/seasons/",
                  Reply::Ok(R"({"activeSeasons":[)" + active + R"(],"completedSeasons":[)" + completed +
                            R"(],"incomingSeasons":[]})"));
    }
    platform::OnDemandContent& Content() { return frames.engine().Service<platform::OnDemandContent>(); }
    // Loads the album as the lobby does, behind the loading screen, and waits for its first screen.
    void OpenAlbum() {
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, false);
        frames.engine().scenes().LoadScene(kStickersSceneName);
        // The scene replaces the last one at the end of the frame: until then the last album's
        // screen would still be found.
        frames.Tick();
        TickUntil([&] { return Navigation() && Navigation()->CurrentState(); }, "the album's first screen");
        Settle();
    }
    void Settle() { TickUntil([&] { return !LoadingScreenManager::IsShown(); }, "the loading screen gone"); }
    Ref<StickersUIManager> Ui() { return Find<StickersUIManager>(); }
    Ref<StickersNavigationManager> Navigation() { return Find<StickersNavigationManager>(); }
    DataSet Shown() { return Navigation()->CurrentState()->selectedDataSet; }
    template <class T>
    std::vector<Ref<T>> Visible(const std::vector<Ref<T>>& items) {
        std::vector<Ref<T>> shown;
        for (const auto& item : items)
            if (item && item->gameObject().activeInHierarchy()) shown.push_back(item);
        return shown;
    }
    std::string ErrorMessage() {
        auto window = Find<ConnectionErrorWindow>();
        return window && window->message ? window->message->text() : std::string();
    }
};

}  // namespace

// Catches the season list skipped for no or two active seasons, a single season not opened at once,
// and a season without a shipped record counted as playable (it could only fail to load).
TEST_F(StickersAlbumTest, OnlyASingleActiveSeasonWithARecordOpensAtOnce) {
    struct Case {
        const char* name;
        std::string active;
        DataSet shown;
        std::size_t activeAfterFiltering;
    };
    const Case cases[] = {
        {"no active season", "", DataSet::PAST_SEASONS, 0},
        {"two active seasons", Head(5, true) + "," + Head(4, true), DataSet::PAST_SEASONS, 2},
        {"one active season", Head(5, true), DataSet::SEASON, 1},
        {"the only active season has no record", Head(8, true), DataSet::PAST_SEASONS, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServeSeasons(c.active);
        OpenAlbum();
        EXPECT_EQ(Shown(), c.shown);
        auto data = Find<StickersDataManager>();
        ASSERT_TRUE(data->SeasonsData.Value());
        EXPECT_EQ(data->SeasonsData.Value()->activeSeasons.size(), c.activeAfterFiltering);
        EXPECT_EQ(static_cast<bool>(Ui()->SelectedSeason.Value()), c.shown == DataSet::SEASON);
    }
}

// Catches collections the record lacks shown, the server's order lost, found stickers shown as
// missing or the reverse, a history that forgets a screen, a root screen that keeps its history, and a
// last back that does not lead to the lobby.
TEST_F(StickersAlbumTest, ACollectionShowsItsStickersAndBackWalksTheScreensToTheLobby) {
    ServeSeasons(Head(5, true), Head(4, false));
    OpenAlbum();
    ASSERT_EQ(Shown(), DataSet::SEASON);
    auto tiles = Visible(Find<CollectionsListController>()->Tiles());
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->nameText->text(), "Space");
    EXPECT_EQ(tiles[0]->progressText->text(), "3 / 3");
    EXPECT_TRUE(tiles[0]->Flashing());
    EXPECT_EQ(tiles[1]->nameText->text(), "Ocean");
    EXPECT_FALSE(tiles[1]->Flashing());

    ASSERT_TRUE(Click(tiles[1]->button));
    frames.Tick();  // the sticker grid starts once its panel shows
    EXPECT_EQ(Shown(), DataSet::COLLECTION);
    auto stickers = Visible(Find<StickersListController>()->Tiles());
    ASSERT_EQ(stickers.size(), 2u);
    EXPECT_EQ(stickers[0]->stickerNameText->text(), "Shell");
    EXPECT_TRUE(stickers[0]->stickerImage->gameObject().activeSelf());
    EXPECT_EQ(stickers[1]->stickerNameText->text(), "???");
    EXPECT_TRUE(stickers[1]->stickerOutlineImage->gameObject().activeSelf());
    EXPECT_FALSE(stickers[1]->stickerImage->gameObject().activeSelf());

    auto nav = Navigation();
    ASSERT_TRUE(Click(nav->backButton));
    EXPECT_EQ(Shown(), DataSet::SEASON);
    ASSERT_TRUE(Click(nav->leftNavButton));
    frames.Tick(2);  // the list starts once its panel shows, and its rows a frame later
    EXPECT_EQ(Shown(), DataSet::PAST_SEASONS);
    auto list = Find<SeasonsListController>();
    ASSERT_EQ(Visible(list->CompletedRows()).size(), 1u);
    ASSERT_TRUE(Click(list->CompletedRows()[0]->button));
    TickUntil([&] { return Ui()->SelectedSeason.Value()->Id == 4; }, "the past season");
    Settle();
    EXPECT_EQ(Shown(), DataSet::SEASON);
    EXPECT_EQ(Ui()->SelectedSeason.Value()->Id, 4);
    EXPECT_FALSE(Ui()->SelectedSeason.Value()->IsActive);
    EXPECT_EQ(nav->backButton->GetComponent<platform::Image>()->sprite(), nav->backButtonSprite);
    ASSERT_TRUE(Click(nav->backButton));
    EXPECT_EQ(Shown(), DataSet::PAST_SEASONS);

    // The active season's screen is a root: it forgets the screens before it.
    frames.Tick();
    ASSERT_TRUE(Click(list->ActiveRows()[0]->button));
    TickUntil([&] { return Ui()->SelectedSeason.Value()->Id == 5; }, "the active season");
    Settle();
    EXPECT_EQ(Ui()->SelectedSeason.Value()->Id, 5);
    EXPECT_EQ(nav->BackStackSize(), 0u);
    EXPECT_EQ(nav->backButton->GetComponent<platform::Image>()->sprite(), nav->closeButtonSprite);
    ASSERT_TRUE(Click(nav->backButton));
    TickUntil([&] { return frames.engine().scenes().ActiveSceneName() == "MainMenu"; }, "the lobby");
}

// Catches an update of another season merged into the shown one, a merge that swaps the objects the
// views hold, and a collection kept selected on the season screen.
TEST_F(StickersAlbumTest, AnUpdateOfTheShownSeasonIsMergedInPlaceAndAnotherIsSkipped) {
    ServeSeasons(Head(5, true));
    OpenAlbum();
    auto ui = Ui();
    const auto season = ui->SelectedSeason.Value();
    const auto ocean = season->Collections()[1];
    ui->SelectCollection(ocean);
    frames.Tick();
    int collectionNotices = 0;
    SharedCompoundCollection lastNotice;
    ui->SelectedCollection.Changes()
        .Subscribe([&](const SharedCompoundCollection& c) {
            ++collectionNotices;
            lastNotice = c;
        })
        .AddTo(*ui);

    auto update = JsonSettings::Deserialize<StickersSeasonDetailsResponse>(Season5(true));
    auto other = update;
    other.season.id = 7;
    ui->ProcessExternalDataUpdate(other);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Skipped external season data update. (season_update(7) != current_season(5))"));
    EXPECT_EQ(collectionNotices, 0);

    ui->ProcessExternalDataUpdate(update);
    EXPECT_EQ(ui->SelectedSeason.Value(), season);
    EXPECT_EQ(collectionNotices, 1);
    EXPECT_EQ(lastNotice, ocean);
    EXPECT_TRUE(ocean->Stickers()[1]->Data.found);
    EXPECT_EQ(ocean->Data.foundStickers, 2);
    EXPECT_EQ(Visible(Find<StickersListController>()->Tiles())[1]->stickerNameText->text(), "Starfish");

    ASSERT_TRUE(Click(Navigation()->backButton));
    ui->ProcessExternalDataUpdate(update);
    EXPECT_EQ(ui->SelectedCollection.Value(), nullptr);
}

// Catches a season record downloaded again each time its season opens.
TEST_F(StickersAlbumTest, ASeasonRecordLoadedBeforeIsReusedWithoutADownload) {
    Content().SetRemoteContent("stickers/season_5.json", {1000, 3, false, false});
    ServeSeasons(Head(5, true));
    OpenAlbum();
    EXPECT_EQ(Content().DownloadsStarted("stickers/season_5.json"), 1);
    const auto first = Ui()->SelectedSeason.Value();
    Ui()->LoadSeason(5);
    TickUntil([&] { return Ui()->SelectedSeason.Value() != first; }, "the season loaded again");
    Settle();
    EXPECT_EQ(Content().DownloadsStarted("stickers/season_5.json"), 1);
    EXPECT_EQ(Ui()->SelectedSeason.Value()->Collections().size(), 2u);
}

// Catches a player left under the loading screen, or shown another text, when the album's content, the
// season list, a season's details or its record cannot be had.
TEST_F(StickersAlbumTest, AFailedDownloadOrRequestHidesTheLoadingScreenBehindTheConnectionError) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"the album's content", [&] { Content().SetRemoteContent(kStickersContentReference, {1000, 2, false, true}); }},
        {"the season list", [&] { server.On("GET", "/rest/stickers/seasons/", Reply::Status(500, "{}")); }},
        {"the season's details", [&] { server.On("GET", "/rest/stickers/seasons/5", Reply::Status(500, "{}")); }},
        {"the season's record", [&] { Content().SetRemoteContent("stickers/season_5.json", {1000, 2, false, true}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StickersDataManager::ForgetLoadedSeasonRecords();
        Content().SetRemoteContent(kStickersContentReference, {});
        Content().SetRemoteContent("stickers/season_5.json", {});
        ServeSeasons(Head(5, true));
        server.On("GET", "/rest/stickers/seasons/5", Reply::Ok(Season5()));
        c.breakIt();
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, false);
        frames.engine().scenes().LoadScene(kStickersSceneName);
        // The scene replaces the last one at the end of the frame: until then the last album's
        // screen would still be found.
        frames.Tick();
        TickUntil([&] { return !ErrorMessage().empty(); }, "the connection error");
        EXPECT_EQ(ErrorMessage(), I18n::Get("CONNECTION_ERROR_MSG"));
        Settle();
    }
}

// Catches an opening whose season or packs are not published, a profile merged from an answer that
// carries none, and one that carries a profile merged without the profile event.
TEST_F(StickersAlbumTest, AnOpeningMergesTheProfileOnlyWhenItsAnswerCarriesOne) {
    ServeSeasons(Head(5, true));
    OpenAlbum();
    int profileEvents = 0;
    Profile().ProfileDataChangedEvent().Subscribe([&](platform::Unit) { ++profileEvents; });
    auto opening = Find<StickersOpeningDataProvider>();
    auto packs = Find<StickersPackDataProvider>();
    for (const bool withProfile : {false, true}) {
        SCOPED_TRACE(withProfile ? "with a profile" : "without a profile");
        const std::string answer = R"({"packOpeningResult":{"openedStickers":[{"sticker":)" + StickerJson(5102, true, "Starfish") +
                                   R"(}]},)" + (withProfile ? R"("userProfileUpdate":{"coins":7777},)" : "") +
                                   R"("packs":)" + Packs(42) + R"(,"season":)" + Season5(true) + "}";
        server.On("POST", "/rest/stickers/packs/3/open", Reply::Ok(answer));
        testsupport::Outcome<StickersPackOpeningResultResponse> out;
        auto sub = testsupport::Watch(opening->OpenPack(3, 5), out);
        TickUntil([&] { return out.Done(); }, "the opening");
        ASSERT_TRUE(out.value);
        EXPECT_EQ(out.value->openedStickers.at(0).stickerId(), 5102);
        EXPECT_EQ(packs->StickersData.Value()->freePack.freePackAvailableAt, 42);
        EXPECT_TRUE(Ui()->SelectedSeason.Value()->Collections()[1]->Stickers()[1]->Data.found);
        EXPECT_EQ(profileEvents, withProfile ? 1 : 0);
        EXPECT_EQ(Profile().coins.Value(), withProfile ? 7777 : 5000);
    }
}

// Catches a status that stays empty after sign-in (the badge would never show), and an update that
// gives a status to a source that has none.
TEST_F(StickersAlbumTest, TheStatusTakesTheFreePackOfTheFirstPackList) {
    server.On("GET", "/rest/stickers/packs", Reply::Ok(Packs(123)));
    auto o = platform::GameObject::Create("Status");
    o->SetActive(false);
    auto status = o->AddComponent<StickersStatusDataSource>();
    status->UpdateStickersFreePackStatus({});
    EXPECT_FALSE(status->StickersStatus.Value());
    o->SetActive(true);
    TickUntil([&] { return status->StickersStatus.Value().has_value(); }, "the status");
    EXPECT_EQ(status->StickersStatus.Value()->freePacks->freePackAvailableAt, 123);
    int notices = 0;
    status->StickersStatus.Changes().Subscribe([&](const auto&) { ++notices; }).AddTo(*status);
    StickersFreePackResponse later;
    later.freePackAvailableAt = 456;
    StickersPackDataProvider::UpdateFreeStickersPackStatus(later);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(status->StickersStatus.Value()->freePacks->freePackAvailableAt, 456);
    platform::GameObject::Destroy(o);
}
