// The stickers tutorial in the album against the test's loopback server: when it asks and starts,
// its requests sent once at a time, the walk to the silver pack whose prepared results open without an
// album request, the reward, the skip, and the requests the server refuses.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/RemoteConfigService.h"
#include "stickers/album/StickersLists.h"
#include "stickers/album/StickersScenes.h"
#include "stickers/packs/StickersPackOpening.h"
#include "stickers/packs/StickersPacks.h"
#include "store/support/StoreFixture.h"
#include "tutorials/GuidedTutorialScenes.h"
#include "tutorials/StickersTutorialManager.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/tutorial/TutorialScene.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiRoot.h"

namespace {

using namespace game;
using platform::Ref;
using testsupport::Reply;

// Milliseconds in one day, 86,400,000. The season windows below are counted in it around kAt.
constexpr std::int64_t kDay = 24LL * 3600 * 1000;
constexpr std::int64_t kAt = 1'800'000'000'000;
// One path serves both requests: a GET asks whether the tutorial is due, a POST brings its
// results. Replies and request counts are therefore kept apart by method.
constexpr const char* kTutorial = "/rest/stickers-tutorial";

// Builds a season's head with a window from ten days before kAt to thirty days after, so startTime
// is 1,799,136,000,000 and endTime 1,802,592,000,000. It stands both in the list of active seasons
// and inside the season's own answer.
std::string Head(std::int64_t id) {
    return R"({"id":)" + std::to_string(id) + R"(,"active":true,"startTime":)" + std::to_string(kAt - 10 * kDay) +
           R"(,"endTime":)" + std::to_string(kAt + 30 * kDay) + "}";
}

std::string Sticker(std::int64_t id, bool found) {
    return R"({"stickerId":)" + std::to_string(id) + R"(,"rarity":"BRONZE","found":)" + (found ? "true" : "false") +
           R"(,"foundCount":1,"name":"S)" + std::to_string(id) + R"("})";
}

// Season 5 (its record ships with the game): two collections, the Moon found only after the opening.
std::string Season5(bool moonFound) {
    // Sticker 5301 is the one that moonFound switches. Results() opens the same id and embeds
    // Season5(true), so the album's data before and after the opening differ in that sticker's
    // found flag.
    return R"({"season":)" + Head(5) + R"(,"seasonReward":{"coinsReward":9},"collections":[)" +
           R"({"seasonId":5,"collectionId":53,"collectionReward":{"coinsReward":100},"stickers":[)" + Sticker(5301, moonFound) +
           "," + Sticker(5302, true) + "," + Sticker(5303, false) + R"(],"foundStickers":1,"stickersCount":3},)" +
           R"({"seasonId":5,"collectionId":51,"collectionReward":{"coinsReward":100},"stickers":[)" + Sticker(5101, true) +
           R"(],"foundStickers":1,"stickersCount":1}]})";
}

// The argument sets ownedPacks of pack 4 alone, the pack SilverPack() looks for. The album's own
// list and the results say 0, while the availability says 1, so the count on the row tells which
// answer it was last bound from.
std::string Packs(int tutorialPackOwned) {
    return R"({"freePack":{"freePackAvailableAt":1,"adAvailableAt":1,"freePackData":{"packId":1,"freePack":true}},)"
           R"("purchasablePacks":[{"packId":4,"tier":0,"stickersInPack":1,"ownedPacks":)" +
           std::to_string(tutorialPackOwned) + R"(},{"packId":3,"tier":1}]})";
}

std::string Availability(bool due) {
    return R"({"packs":)" + Packs(1) + R"(,"tutorialAvailable":)" + (due ? "true" : "false") +
           R"(,"reward":{"components":[{"type":"COINS","value":20000}]}})";
}

// Without the reward only claimedReward is dropped; the level update and the updated user stay.
// The user's 25000 coins are the 5000 set in the constructor plus the 20000 reward, given as a
// total, so a merge must end on exactly 25000.
std::string Results(bool withReward = true) {
    return R"({"packOpeningResult":{"duplicateCoinsReward":0,"openedStickers":[{"sticker":)" + Sticker(5301, true) +
           R"(,"duplicate":false,"duplicateCoinsReward":0}]},"packs":)" + Packs(0) + R"(,"season":)" + Season5(true) +
           R"(,"claimRewardResponse":{)" +
           (withReward ? R"("claimedReward":{"components":[{"type":"COINS","value":20000}]},)" : "") +
           R"("levelUpdate":{"coins":500,"tokens":1},)"
           R"("updatedUser":{"id":17,"profile":{"id":17,"level":1,"coins":25000,"tokens":100},"misc":{},"gameSettings":{}}}})";
}

// Runs the real album scene against canned answers. The constructor sets up a due tutorial whose
// results succeed; a test that needs another course registers a new reply for the same method and
// path before the request goes out. OpenAlbum() brings the scene up, WalkToTheSilverPack() taps
// through to the pack, and the tests differ mostly in what happens from there.
class StickersTutorial : public storetest::StoreFixture {
protected:
    StickersTutorial() {
        // The loaded season records are static and outlive a fixture, so they are dropped here and
        // again in the destructor; otherwise one test's records would decide what the next one
        // finds.
        StickersDataManager::ForgetLoadedSeasonRecords();
        // With every record a whole merge reads.
        GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(
            R"({"id":17,"profile":{"coins":5000,"tokens":100},"misc":{},"gameSettings":{}})"));
        InstallStickersTutorial();
        // Scenes are loaded by name, so the builders must be registered before OpenAlbum() asks
        // for the album.
        frames.engine().scenes().Register(kStickersSceneName, BuildStickersScene);
        frames.engine().scenes().Register("MainMenu", [] { BuildUiRoot(); });
        server.On("GET", "/rest/stickers/packs", Reply::Ok(Packs(0)));
        server.On("GET", "/rest/stickers/seasons/5", Reply::Ok(Season5(false)));
        server.On("GET", "/rest/stickers/seasons/", Reply::Ok(R"({"activeSeasons":[)" + Head(5) +
                                                              R"(],"completedSeasons":[],"incomingSeasons":[]})"));
        server.On("GET", kTutorial, Reply::Ok(Availability(true)));
        server.On("POST", kTutorial, Reply::Ok(Results()));
    }
    ~StickersTutorial() override {
        StickersDataManager::ForgetLoadedSeasonRecords();
        // These hooks are static too. Clearing them keeps a later test from calling a hook left by
        // this one.
        StickersTutorialHooks::Available() = nullptr;
        StickersTutorialHooks::Packs() = nullptr;
        StickersTutorialHooks::OpeningResult() = nullptr;
    }
    // The loading screen is raised first and never lowered here: the second wait passes when the
    // album's own code has taken it down. The first wait checks that the navigation manager exists
    // before asking for its state, as the scene may need several frames to build it.
    void OpenAlbum() {
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, false);
        frames.engine().scenes().LoadScene(kStickersSceneName);
        frames.Tick();
        TickUntil([&] { return Find<StickersNavigationManager>() && Find<StickersNavigationManager>()->CurrentState(); },
                  "the album's first screen");
        TickUntil([&] { return !LoadingScreenManager::IsShown(); }, "the loading screen gone");
        frames.Tick(3);
    }
    TutorialsManager& Coordinator() { return *TutorialsManager::instance(); }
    // Looked up anew on each call, since a skip or a refusal loads the album again and a kept
    // reference would point into the old scene. Callers use the result unchecked, so the album
    // must be open.
    Ref<StickersTutorialStickersSceneController> Steps() { return Find<StickersTutorialStickersSceneController>(); }
    std::size_t Calls(const char* method) { return RequestsFor(method, kTutorial); }
    // Counts openings sent through the album's ordinary route, told by "/open" in the target. The
    // tutorial's own path lacks that part, so a prepared pack leaves this at 0.
    std::size_t Openings() {
        std::size_t n = 0;
        for (const auto& r : server.Requests())
            if (r.method == "POST" && r.target.find("/open") != std::string::npos) ++n;
        return n;
    }
    // Values reach the game through a fetch and activation, which get two frames to take effect.
    // Call it before OpenAlbum(), so that the switch is in place when the tutorial decides whether
    // to start.
    void SwitchRemotely(bool enabled) {
        auto& remote = frames.engine().Service<platform::RemoteConfigService>();
        remote.SetServerValues(std::map<std::string, std::string>{{"enable_stickers_tutorial", enabled ? "true" : "false"}});
        remote.FetchAndActivateAsync([](bool) {});
        frames.Tick(2);
    }
    // Returns an empty string when no marker or tooltip is up, so a missing hint fails the text
    // comparison instead of dereferencing null.
    std::string TooltipText() {
        auto marker = Steps()->MarkerInUse();
        if (!marker || !marker->CurrentTooltip()) return "";
        for (const auto& text : marker->CurrentTooltip()->gameObject().GetComponentsInChildren<platform::Text>())
            if (!text->text().empty()) return text->text();
        return "";
    }
    // The counter rests at 1 before the tutorial starts, hence the strict comparison: UntilStep(1)
    // passes once it reads 2, with tooltip 2 showing, and UntilStep(4) goes with tooltip 5.
    void UntilStep(std::uint32_t step) {
        TickUntil([&] { return Steps()->TutorialStep() > step; }, "the step");
        frames.Tick();
    }
    void TapArea() {
        // A failed ASSERT leaves just this helper; the calling test runs on, and usually stops at
        // its next wait or check.
        ASSERT_TRUE(Steps()->TapAreaInUse());
        ASSERT_TRUE(Click(Steps()->TapAreaInUse()));
        frames.Tick();
    }
    Ref<StickersPackController> SilverPack() {
        // A controller may have no pack bound yet, so that is checked before its id is read. The
        // result is empty when no row shows pack 4.
        for (const auto& pack : frames.engine().FindObjectsOfType<StickersPackController>())
            if (pack->BoundPack() && pack->BoundPack()->packId == 4) return pack;
        return {};
    }
    Ref<RewardsWindow> OpenRewardsWindow() {
        // Inactive window objects are passed over, so an empty result means that no rewards window
        // is open, not that none exists.
        for (auto& window : frames.engine().FindObjectsOfType<RewardsWindow>())
            if (window->gameObject().activeInHierarchy()) return window;
        return {};
    }
    // Walks from the first step to the silver pack's hint.
    void WalkToTheSilverPack() {
        // Each wait must come before the tap that follows it, because the tap area belongs to the
        // step now showing. The fourth hint is answered on the collection's tile itself, the
        // others through the tap area. The pack is left untapped, so that each test can choose the
        // answer and the number of taps.
        UntilStep(1);
        EXPECT_EQ(TooltipText(), I18n::Get("STICKERS_TUTORIAL_TOOLTIP_2"));
        TapArea();
        UntilStep(2);
        TapArea();
        UntilStep(3);
        TapArea();
        UntilStep(4);
        EXPECT_EQ(TooltipText(), I18n::Get("STICKERS_TUTORIAL_TOOLTIP_5"));
        frames.Advance(0.8);  // the tile's lifting ends, and its button takes taps
        auto tile = Steps()->collectionsGridPanel->GetChild(0);
        ASSERT_TRUE(tile);
        auto item = tile->GetComponent<CollectionListItem>();
        ASSERT_TRUE(Click(item->button));
        frames.Tick();
        UntilStep(5);
        EXPECT_EQ(TooltipText(), I18n::Get("STICKERS_TUTORIAL_TOOLTIP_6"));
        TapArea();
        UntilStep(6);
        TapArea();
        UntilStep(7);
        EXPECT_EQ(TooltipText(), I18n::Get("STICKERS_TUTORIAL_TOOLTIP_8"));
        TapArea();
        UntilStep(8);
        frames.Advance(1);
    }
};

}  // namespace

// Catches a tutorial run against the remote switch, or an album whose packs stay in tutorial mode.
TEST_F(StickersTutorial, RemoteSwitchOffLeavesTheAlbumAsItIs) {
    SwitchRemotely(false);
    OpenAlbum();
    frames.Advance(3);
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    EXPECT_FALSE(Coordinator().StickersTutorialAvailable());
    EXPECT_FALSE(StickersTutorialHooks::StickersTutorialAvailable());
    // 1 is the counter's resting value, so no step was ever shown.
    EXPECT_EQ(Steps()->TutorialStep(), 1u);
}

// Catches a request sent for a season whose record the game lacks, and a second request of either
// kind while the first runs.
TEST_F(StickersTutorial, AsksOnlyWithASeasonRecordAndOnceAtATime) {
    server.On("GET", "/rest/stickers/seasons/", Reply::Ok(R"({"activeSeasons":[)" + Head(77) +
                                                          R"(],"completedSeasons":[],"incomingSeasons":[]})"));
    server.On("GET", "/rest/stickers/seasons/77", Reply::Ok(Season5(false)));
    OpenAlbum();
    frames.Advance(1);
    // Season 77 is active on the server, yet no availability request goes out. The counts below
    // therefore start from zero and come from the direct calls alone.
    EXPECT_EQ(Calls("GET"), 0u);
    // Replies that never arrive keep the first request of each kind running while the second call
    // is made.
    server.On("GET", kTutorial, Reply::Never());
    server.On("POST", kTutorial, Reply::Never());
    auto& manager = *Coordinator().stickersTutorialManager;
    manager.LoadTutorialAvailability();
    manager.LoadTutorialAvailability();
    manager.TryToGetResults();
    manager.TryToGetResults();
    TickUntilRequested("GET", kTutorial, 1, "the availability");
    TickUntilRequested("POST", kTutorial, 1, "the results");
    // The waits above pass at the first request; this half second gives a wrongly sent second one
    // time to show up in the counts.
    frames.Advance(0.5);
    EXPECT_EQ(Calls("GET"), 1u);
    EXPECT_EQ(Calls("POST"), 1u);
}

// Catches a silver pack that opens twice or through the album's own opening, a level-up prize set
// after the caller saw the answer, the reward shown without its title, merged before the window went,
// or a pack row left as the tutorial showed it.
TEST_F(StickersTutorial, TheSilverPackOpensThePreparedPackAndTheEndPaysTheReward) {
    OpenAlbum();
    ASSERT_TRUE(Coordinator().IsAnyTutorialActive());
    WalkToTheSilverPack();
    auto pack = SilverPack();
    ASSERT_TRUE(pack);
    EXPECT_TRUE(Click(pack->button));
    // No frame runs between the two taps, so the button has to refuse the second at once, before
    // any answer from the server.
    EXPECT_FALSE(Click(pack->button)) << "the second tap acted";
    TickUntilRequested("POST", kTutorial, 1, "the results");
    TickUntil([&] { return Coordinator().GetTutorialStickersOpeningResult().has_value(); }, "the results");
    EXPECT_TRUE(GameData::User()->LastLevelUpReward) << "the results' holder saw the answer before the prize was kept";
    UntilStep(9);
    EXPECT_EQ(TooltipText(), I18n::Get("STICKERS_TUTORIAL_TOOLTIP_10"));
    TapArea();
    TickUntil([&] { return static_cast<bool>(OpenRewardsWindow()); }, "the rewards window");
    frames.Advance(1);
    auto window = OpenRewardsWindow();
    EXPECT_EQ(window->titleText->text(), I18n::Get("TUTORIAL_FINISH_MESSAGE"));
    // The answer is already here, but the player's coins must not change until the window is
    // closed.
    EXPECT_EQ(Profile().coins.Value(), 5000) << "merged before the window closed";
    Click(window->collectButton);
    frames.Advance(1);
    EXPECT_EQ(Profile().coins.Value(), 25000);
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    EXPECT_FALSE(Coordinator().StickersTutorialAvailable());
    EXPECT_EQ(Calls("POST"), 1u);
    EXPECT_EQ(Openings(), 0u);
    EXPECT_EQ(SilverPack()->BoundPack()->ownedPacks, 0) << "the pack row after the opening";
}

// Catches a window opened for a claim that granted nothing, or a tutorial that does not end then.
TEST_F(StickersTutorial, AClaimWithoutAClaimedRewardOpensNoWindow) {
    server.On("POST", kTutorial, Reply::Ok(Results(false)));
    OpenAlbum();
    WalkToTheSilverPack();
    ASSERT_TRUE(Click(SilverPack()->button));
    TickUntilRequested("POST", kTutorial, 1, "the results");
    UntilStep(9);
    TapArea();
    frames.Advance(3);
    EXPECT_FALSE(OpenRewardsWindow());
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    // The updated user is merged even though nothing was claimed and no window opened.
    EXPECT_EQ(Profile().coins.Value(), 25000);
}

// Catches a skip that shows the reward, leaves the player unmerged, or stays on the darkened album.
TEST_F(StickersTutorial, ASkipBeforeThePackPostsMergesAndLoadsTheAlbumAgain) {
    OpenAlbum();
    UntilStep(1);
    // Set before the skip: the album is loaded again after it, and an answer that still said due
    // could start the tutorial anew.
    server.On("GET", kTutorial, Reply::Ok(Availability(false)));
    Coordinator().SkipCurrentTutorial();
    TickUntilRequested("POST", kTutorial, 1, "the results");
    frames.Tick(3);
    EXPECT_EQ(Profile().coins.Value(), 25000);
    EXPECT_FALSE(OpenRewardsWindow());
    TickUntil([&] { return Find<StickersNavigationManager>() && !LoadingScreenManager::IsShown(); }, "the album again");
    EXPECT_EQ(frames.engine().scenes().ActiveSceneName(), kStickersSceneName);
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
}

// Catches a refused request retried for ever (a darkened album for good), a refusal left unlogged, and
// an answer lost to a 5xx, which is retried.
TEST_F(StickersTutorial, RefusedRequestsStopAndEndTheTutorialWhileAServerErrorIsRetried) {
    server.On("GET", kTutorial, Reply::Status(503, R"({"message":"busy","hash":"h"})"));
    OpenAlbum();
    // The retry's delay runs from the refusal's arrival, which a loaded machine delivers late.
    ASSERT_TRUE(frames.TickStillUntil([&] { return log.Contains(platform::LogLevel::Error, "(503)"); }));
    EXPECT_TRUE(frames.TickUntilWithin([&] { return Calls("GET") >= 2; }, 10)) << "a 5xx is asked again";
    server.On("GET", kTutorial, Reply::Ok(Availability(true)));
    TickUntil([&] { return Coordinator().IsAnyTutorialActive(); }, "the tutorial");
    // A 400 is final, unlike the 503 above: one request, a logged error, and the album loaded
    // again.
    server.On("POST", kTutorial, Reply::Status(400, R"({"message":"not due","hash":"h"})"));
    WalkToTheSilverPack();
    ASSERT_TRUE(Click(SilverPack()->button));
    frames.Advance(5);
    EXPECT_EQ(Calls("POST"), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "stickers tutorial's results"));
    TickUntil([&] { return Find<StickersNavigationManager>() && !LoadingScreenManager::IsShown(); }, "the album again");
    frames.Advance(2);
    // The availability reply still says due at this point, so the tutorial stays ended because the
    // game holds it back, not because the server does.
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    EXPECT_FALSE(OpenRewardsWindow());
}
