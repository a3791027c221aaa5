// The first scene's start-up chain against the loopback server: the version gate, the start-up GET's
// retries and failure, the clock and shared state, the consent window, the promotion assets, and the
// end of the chain.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/rx/Subject.h"
#include "platform/services/AppDependencies.h"
#include "platform/services/AppState.h"
#include "platform/services/Browser.h"
#include "startup/StartupFixture.h"
#include "startup/init/GameInitializationController.h"
#include "startup/init/PromotionAssets.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace platform;
using game::GameData;
using testsupport::Reply;

namespace startuptest {

class StartupChain : public StartupTest {
protected:
    StartupChain() { StartLocalisation(); }
    std::int64_t RecommendedSeen() { return prefs().GetInt(game::GameInitializationController::LastCheckedRecommendedAppVersionKey, 0); }
};

// A build at the required version passes; one below stops for good at a one-button dialog that
// only ever opens the store page.
TEST_F(StartupChain, VersionGateLetsTheRequiredVersionThroughAndStopsOlderBuilds) {
    AcceptConsentBeforehand();
    ServeStartInfo(StartInfoJson(142));
    LoadFirstScene();
    StartUpFully();
    EXPECT_FALSE(ScreenShows("UPDATE_REQUIRED"));
}

TEST_F(StartupChain, BelowTheRequiredVersionOnlyTheUpdateButtonRemains) {
    AcceptConsentBeforehand();
    ServeStartInfo(StartInfoJson(143));
    LoadFirstScene();
    TickUntil([&] { return ScreenShows("[Update]"); }, "the update-required dialog");
    EXPECT_TRUE(ScreenShows("\"Update required\""));
    EXPECT_FALSE(ButtonLabelled("Skip"));
    EXPECT_FALSE(ButtonLabelled("X"));
    Tap(ButtonLabelled("Update"));
    Tap(ButtonLabelled("Update"));
    frames.Advance(5);
    EXPECT_EQ(frames.engine().Service<Browser>().openedUrls().size(), 2u);
    EXPECT_TRUE(ButtonLabelled("Update"));  // still up after the presses
    EXPECT_FALSE(game::LoadingScreenManager::IsShown());
    EXPECT_FALSE(GameData::IsInitialized());
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Update Required, current version = 142, required version = 143"));
}

// A recommended version is offered once: "Skip" goes on, the next run with the same version asks
// nothing, a newer one asks again.
TEST_F(StartupChain, RecommendedVersionIsOfferedOncePerVersion) {
    AcceptConsentBeforehand();
    ServeStartInfo(StartInfoJson(100, 150, 0));
    LoadFirstScene();
    TickUntil([&] { return ScreenShows("[Skip]"); }, "the update-available dialog");
    EXPECT_TRUE(ScreenShows("\"Update available\""));
    EXPECT_TRUE(ButtonLabelled("Update"));
    EXPECT_EQ(RecommendedSeen(), 150);
    EXPECT_FALSE(GameData::IsInitialized());
    Tap(ButtonLabelled("Update"));
    EXPECT_TRUE(ButtonLabelled("Skip"));  // "Update" leaves it up
    Tap(ButtonLabelled("Skip"));
    StartUpFully();
    EXPECT_TRUE(game::LoadingScreenManager::IsShown());

    GameData::IsInitialized() = false;
    LoadScene(game::kLoginSceneName);
    StartUpFully();
    EXPECT_FALSE(ScreenShows("Update available"));

    ServeStartInfo(StartInfoJson(100, 151, 0));
    LoadScene(game::kLoginSceneName);
    TickUntil([&] { return ScreenShows("[Skip]"); }, "the dialog for the newer version");
    EXPECT_EQ(RecommendedSeen(), 151);
}

// Which recommended version counts on which platform.
TEST_F(StartupChain, RecommendedVersionByPlatform) {
    struct Case {
        RuntimePlatform platform;
        int android, ios;
        int recommended;
        bool offered;
    } cases[] = {
        {RuntimePlatform::Android, 0, 200, 0, false},   {RuntimePlatform::Android, 143, 0, 143, true},
        {RuntimePlatform::IPhonePlayer, 200, 143, 143, true}, {RuntimePlatform::Editor, 143, 160, 160, true},
        {RuntimePlatform::Editor, 142, 142, 142, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        frames.engine().Service<AppState>().SetPlatform(c.platform);
        game::StartInfo info;
        info.recommendedAndroidVersion = c.android;
        info.recommendedIOSVersion = c.ios;
        EXPECT_EQ(game::GameInitializationController::GetRecommenderAppVersion(info), c.recommended);
        EXPECT_EQ(game::GameInitializationController::IsUpdateRecommended(info), c.offered);
    }
}

// Two attempts 2 s apart on the frame clock, then the connection error; nothing marks start-up done.
TEST_F(StartupChain, StartInfoIsTriedTwiceThenTheConnectionErrorShows) {
    server.On("GET", "/", Reply::Status(503, R"({"message":"down","hash":"h"})"));
    LoadFirstScene();
    TickUntil([&] { return server.RequestCount() == 1; }, "the first attempt");
    frames.Advance(1.8);
    EXPECT_EQ(server.RequestCount(), 1u);
    frames.Advance(0.3);
    TickUntil([&] { return server.RequestCount() == 2; }, "the second attempt");
    TickUntil([&] { return ScreenShows("Could not connect to the game server"); }, "the critical error");
    EXPECT_FALSE(GameData::IsInitialized());
    EXPECT_TRUE(game::LoadingScreenManager::IsShown());
    EXPECT_FALSE(RequestsTo("/").front().HasHeader("Authorization") &&
                 RequestsTo("/").front().Header("Authorization") != "Bearer ");
}

// The answer reaches the shared state and anchors the clock; the chain ends with "game_loaded".
TEST_F(StartupChain, StartInfoAnchorsTheClockAndTheChainEndsWithGameLoaded) {
    AcceptConsentBeforehand();
    ServeStartInfo();
    LoadFirstScene();
    StartUpFully();
    EXPECT_NEAR(static_cast<double>(game::AbsoluteTime::GetUTCTimeMillis()), static_cast<double>(kServerTime), 5000);
    EXPECT_TRUE(GameData::ClubTournamentStarted());
    EXPECT_EQ(GameData::SpinBoxId(), 7);
    EXPECT_TRUE(GameData::IsVarnholdIntegrationEnabled());  // absent in the answer
    EXPECT_TRUE(GameData::WasProperlyLaunched());
    ASSERT_FALSE(analytics().events().empty());
    EXPECT_TRUE(AnalyticsHas("game_loaded"));
}

// First run: the consent window sits above the loading screen and holds start-up until accepted;
// the next run skips it.
TEST_F(StartupChain, ConsentWindowShowsUntilAcceptedOnce) {
    ServeStartInfo();
    LoadFirstScene();
    TickUntil([&] { return ScreenShows("[Accept]"); }, "the consent window");
    EXPECT_TRUE(ScreenShows("https://example.com/terms"));
    auto accept = ButtonLabelled("Accept");
    EXPECT_EQ(accept->gameObject().parent()->parent()->parent()->name(), "LoadingScreenRoot");
    frames.Advance(2);
    EXPECT_FALSE(GameData::IsInitialized());
    Tap(accept);
    StartUpFully();
    EXPECT_EQ(prefs().GetInt("HasAcceptedGDPR"), 1);

    GameData::IsInitialized() = false;
    LoadScene(game::kLoginSceneName);
    StartUpFully();
    EXPECT_FALSE(ButtonLabelled("Accept"));
}

// Fault: a failed promotion-asset load used to leave start-up on the loading screen for good.
TEST_F(StartupChain, FailedPromotionAssetsEndInTheCriticalError) {
    AcceptConsentBeforehand();
    ServeStartInfo();
    Subject<float> progress;
    game::PromotionAssets::SetLoader([progress] { return progress.AsObservable(); });
    LoadFirstScene();
    TickUntil([&] { return progress.HasObservers(); }, "the asset load");
    progress.OnNext(0.5f);
    progress.OnError(std::make_exception_ptr(std::runtime_error("asset bundle missing")));
    TickUntil([&] { return ScreenShows("Could not connect to the game server"); }, "the critical error");
    EXPECT_FALSE(GameData::IsInitialized());
}

// The dependency check is asked again once a second, with an error logged each time, until available.
TEST_F(StartupChain, DependencyCheckRepeatsEverySecondUntilAvailable) {
    AcceptConsentBeforehand();
    ServeStartInfo();
    auto& deps = InstallPlatformService<AppDependencies>(std::make_shared<ScriptedAppDependencies>());
    deps.statuses = {DependencyStatus::UnavailableUpdating, DependencyStatus::UnavailableUpdating, DependencyStatus::Available};
    LoadFirstScene();
    frames.Advance(0.5);
    EXPECT_EQ(deps.checks, 1);
    EXPECT_EQ(server.RequestCount(), 0u);
    frames.Advance(2.1);
    EXPECT_EQ(deps.checks, 3);
    StartUpFully();
    int unresolved = 0;
    for (auto& e : logs.Entries(LogLevel::Error))
        if (e.message == "Could not resolve all dependencies: UnavailableUpdating") ++unresolved;
    EXPECT_EQ(unresolved, 2);
}

}  // namespace startuptest
