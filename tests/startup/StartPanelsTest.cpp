// The first scene's extras beside the chain: the server warning panel (shown by no step of the game),
// the social page button, and the store's in-app update check, which only a caller runs: its four
// ends over the scripted update service, and the chain itself never asking the store.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "foundation/config/BuildInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Browser.h"
#include "platform/services/InAppUpdate.h"
#include "startup/StartupFixture.h"
#include "startup/init/GameInitializationController.h"
#include "startup/init/ServerWarningPanel.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace platform;

namespace startuptest {

class StartPanels : public StartupTest {
protected:
    StartPanels() {
        StartLocalisation();
        AcceptConsentBeforehand();
        ServeStartInfo();
        updates = &InstallPlatformService<InAppUpdate>(std::make_shared<ScriptedInAppUpdate>());
    }
    // Start-up done and the sign-in screen's buttons up.
    void ReachSignInScreen() {
        prefs().SetInt("was_first_open", 1);
        LoadFirstScene();
        StartUpFully();
        TickUntil([] { return !game::LoadingScreenManager::IsShown(); }, "the sign-in screen");
    }
    template <class T>
    Ref<T> Only() {
        auto all = frames.engine().FindObjectsOfType<T>(true);
        return all.size() == 1 ? all.front() : Ref<T>();
    }

    ScriptedInAppUpdate* updates = nullptr;
};

// Would catch the panel missing from the first scene, shown by start-up, or showing an old text.
TEST_F(StartPanels, TheWarningPanelWaitsHiddenAndShowsItsMessage) {
    ReachSignInScreen();
    auto panel = Only<game::ServerWarningPanel>();
    ASSERT_TRUE(panel) << "the first scene has no warning panel";
    EXPECT_FALSE(panel->gameObject().activeInHierarchy());
    panel->Show("Maintenance tonight at 23:00 UTC");
    frames.Tick();
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_TRUE(ScreenShows("Maintenance tonight at 23:00 UTC")) << Screen();
}

// Would catch a button that opens nothing, another page, or the page again for each time its object
// was enabled.
TEST_F(StartPanels, TheSocialButtonOpensTheConfiguredPageOncePerClick) {
    const std::string page = "https://www.facebook.com/kvslots-test";
    const auto file = dir.path() / "build_info.json";
    auto description = nlohmann::json::parse(std::ifstream(file));
    description["facebookUrl"] = page;
    std::ofstream(file) << description.dump();
    game::BuildInfo::Reset();
    ReachSignInScreen();
    auto button = ButtonLabelled("Follow us");
    ASSERT_TRUE(button) << Screen();
    Tap(button);
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    Tap(button);
    EXPECT_EQ(frames.engine().Service<Browser>().openedUrls(), (std::vector<std::string>{page, page}));
}

// The check's four ends: the store failing, no update, an immediate update where allowed, else a
// flexible one (both letting the store remove asset packs); and the start-up chain never runs it.
TEST_F(StartPanels, TheUpdateCheckFollowsTheStoresAnswers) {
    ReachSignInScreen();
    EXPECT_EQ(updates->infoRequests, 0) << "the start-up chain asked the store for an update";
    auto controller = Only<game::GameInitializationController>();
    ASSERT_TRUE(controller);

    struct Case {
        const char* what;
        AppUpdateInfo info;
        bool starts;
        AppUpdateType type;
        const char* logged;
    };
    const Case cases[] = {
        {"failure", {AppUpdateErrorCode::ErrorApiNotAvailable, UpdateAvailability::Unknown, false, false}, false,
         AppUpdateType::Immediate, "App update information failed: ErrorApiNotAvailable"},
        {"no update", {AppUpdateErrorCode::NoError, UpdateAvailability::UpdateNotAvailable, true, true}, false,
         AppUpdateType::Immediate, "No app update available: UpdateNotAvailable"},
        {"in progress", {AppUpdateErrorCode::NoError, UpdateAvailability::DeveloperTriggeredUpdateInProgress, true, true},
         false, AppUpdateType::Immediate, "No app update available: DeveloperTriggeredUpdateInProgress"},
        {"immediate", {AppUpdateErrorCode::NoError, UpdateAvailability::UpdateAvailable, true, true}, true,
         AppUpdateType::Immediate, "Starting the immediate app update"},
        {"flexible", {AppUpdateErrorCode::NoError, UpdateAvailability::UpdateAvailable, false, true}, true,
         AppUpdateType::Flexible, "Starting the flexible app update"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        updates->info = c.info;
        updates->started.clear();
        updates->startStatus = AppUpdateStatus::Canceled;
        logs.Clear();
        controller->StartRoutine(controller->CheckForAppUpdates());
        frames.Advance(0.5);
        EXPECT_TRUE(logs.Contains(LogLevel::Info, "Checking for app updates"));
        EXPECT_TRUE(logs.Contains(c.starts ? LogLevel::Info : LogLevel::Error, c.logged));
        ASSERT_EQ(updates->started.size(), c.starts ? 1u : 0u);
        if (!c.starts) continue;
        EXPECT_EQ(updates->started[0].type, c.type);
        EXPECT_TRUE(updates->started[0].allowAssetPackDeletion);
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "App update request ended: Canceled"));
    }
}

// The desktop has no store: its answer is "no update", after a wait on the engine's clock.
TEST_F(StartPanels, TheDesktopStoreAnswersNoUpdateAfterAWait) {
    InstallPlatformService<InAppUpdate>(std::make_shared<DesktopInAppUpdate>(frames.engine()));
    ReachSignInScreen();
    auto controller = Only<game::GameInitializationController>();
    ASSERT_TRUE(controller);
    controller->StartRoutine(controller->CheckForAppUpdates());
    frames.Tick();
    EXPECT_FALSE(logs.Contains(LogLevel::Error, "No app update available"));
    frames.Advance(DesktopInAppUpdate::AnswerSeconds + 0.1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "No app update available: UpdateNotAvailable"));
}

}  // namespace startuptest
