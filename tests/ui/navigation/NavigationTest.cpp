// Leaving the scene through the navigation manager: the level gate, scenes loaded behind a loading
// screen that is fully up, no screen for the scene already open, and scenes that cannot be loaded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/GameData.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/support/UiFixture.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using namespace uitest;

namespace {

// Sends a level 10 player from the lobby through the navigation manager and watches the windows,
// dialogs, loading screen and active scene. The registered scenes rebuild the UI root when they
// load and record the loading screen's alpha at that moment, which shows whether it was fully up.
// A successful route leaves the loading screen showing, so tests that run several routes reload
// the lobby and hide the screen before each one.
class Navigation : public UiFixture {
protected:
    // Level 10 is the reference for the gate: a machine needing 10 opens and one needing 11 stays
    // shut.
    Navigation() {
        auto user = std::make_shared<User>();
        user->profile.emplace();
        user->profile->level.SetValue(10);
        GameData::User() = user;
        // The sticker album's scene is left out of this build.
        for (const char* scene : {"Scenes/Slot7", NavigationManager::WheelOfFortuneSceneName})
            frames.engine().scenes().Register(scene, [this] {
                BuildUiRoot();
                alphaWhenBuilt = LoadingScreenManager::instance()->loadingScreenContainer->alpha();
            });
    }

    static SlotData Slot(std::string scene, std::int64_t requiredLevel) {
        SlotData slot;
        slot.id = 7;
        slot.scene = std::move(scene);
        slot.SlotInfo = SlotInfo{7, requiredLevel, false, true, 0};
        return slot;
    }
    NavigationManager& navigation() { return *NavigationManager::instance(); }
    platform::GameObject& windows() { return WindowsSpawner::instance()->gameObject(); }
    platform::GameObject& dialogs() { return DialogsSpawner::instance()->gameObject(); }
    // The last child is taken as the newest. An empty container gives null, which also keeps the
    // index from going below zero.
    platform::GameObject* Newest(platform::GameObject& container) {
        return container.childCount() ? container.GetChild(container.childCount() - 1).get() : nullptr;
    }

    // No real alpha is negative, so -1 means that no registered scene has been built yet.
    float alphaWhenBuilt = -1;
};

}  // namespace

// A machine above the player's level, or one the server did not describe, stays shut: the
// information dialog, and nothing else changes.
TEST_F(Navigation, ALockedMachineOpensTheInformationDialogAndNothingElse) {
    // Its level of 1 would let the player in, so only the missing description can keep it shut.
    auto undescribed = Slot("Scenes/Slot7", 1);
    undescribed.SlotInfo.reset();
    for (const auto& slot : {Slot("Scenes/Slot7", 11), undescribed}) {
        SCOPED_TRACE(slot.SlotInfo ? "level 11 needed" : "no server description");
        // Opened beforehand so the test can see that a refused machine leaves existing windows
        // alone.
        auto window = OpenTestWindow();
        frames.Advance(0.4);
        navigation().NavigateToSlot(slot);
        frames.Advance(0.5);
        auto* newest = Newest(dialogs());
        ASSERT_NE(newest, nullptr);
        auto dialog = newest->GetComponent<DialogWindow>();
        EXPECT_EQ(dialog->titleText->text(), "Information");
        EXPECT_EQ(dialog->messageText->text(), "Reach a higher level to unlock this machine.");
        EXPECT_EQ(LabelOf(dialog->neutralButton), "Ok");
        EXPECT_TRUE(window) << "open windows stay";
        EXPECT_FALSE(LoadingScreenManager::IsShown());
        EXPECT_EQ(ActiveScene(), "Lobby");

        Tap(dialog->neutralButton->gameObject());
        frames.Advance(0.5);
        EXPECT_FALSE(dialog);
        // The dialog and the window are both closed, so the second machine starts from the same
        // state as the first.
        window->CloseWindow();
        frames.Advance(0.5);
    }
}

// Every route closes the windows first and loads its scene only once the loading screen is fully up.
TEST_F(Navigation, ASceneOpensBehindTheLoadingScreen) {
    struct Case {
        const char* name;
        std::function<void(NavigationManager&)> go;
        const char* scene;
    };
    // The machine needs exactly the player's level, which checks that the gate lets an equal level
    // through.
    const Case cases[] = {
        {"machine", [](NavigationManager& n) { n.NavigateToSlot(Slot("Scenes/Slot7", 10)); }, "Scenes/Slot7"},
        {"wheel of fortune", [](NavigationManager& n) { n.OpenWheelOfFortuneScene(); },
         NavigationManager::WheelOfFortuneSceneName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous route ended in another scene with the loading screen up. Going back to the
        // lobby and waiting 0.4 s, longer than the 0.25 s fade, gives each route the same start.
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(2);
        LoadingScreenManager::HideLoadingScreen();
        frames.Advance(0.4);
        // Cleared so that a 1 left by the previous route cannot pass for this one's.
        alphaWhenBuilt = -1;

        auto window = OpenTestWindow();
        c.go(navigation());
        frames.Tick();
        EXPECT_FALSE(window) << "closed before anything else";
        EXPECT_TRUE(LoadingScreenManager::IsShown());
        EXPECT_EQ(ActiveScene(), "Lobby") << "not while the screen fades in";
        // Passes the end of the quarter-second fade-in, after which the scene load is due.
        frames.Advance(0.3);
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(alphaWhenBuilt, 1);
        EXPECT_TRUE(LoadingScreenManager::IsShown()) << "the new scene takes it down";
    }
}

TEST_F(Navigation, TheMachineAlreadyOpenOnlyClosesTheWindows) {
    // Loaded directly rather than through the manager, so no loading screen is up when the
    // navigation is asked for.
    frames.engine().scenes().LoadScene("Scenes/Slot7");
    frames.Tick(2);
    auto window = OpenTestWindow();
    navigation().NavigateToSlot(Slot("Scenes/Slot7", 1));
    frames.Tick();
    EXPECT_FALSE(window);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    // Longer than a fade-in, so a load waiting behind the loading screen would have shown itself
    // by now.
    frames.Advance(0.5);
    EXPECT_FALSE(frames.engine().scenes().HasPendingLoad());
    EXPECT_EQ(ActiveScene(), "Scenes/Slot7");
}

// A scene that cannot be loaded takes the loading screen down and ends in the critical error, whose
// button leads back to sign-in.
TEST_F(Navigation, ASceneThatCannotBeLoadedEndsInTheCriticalError) {
    // There is no expected scene here, since every case must end at sign-in.
    struct Case {
        const char* name;
        std::function<void(NavigationManager&)> go;
    };
    const Case cases[] = {
        {"machine scene not in the build", [](NavigationManager& n) { n.NavigateToSlot(Slot("Scenes/Nowhere", 1)); }},
        {"downloadable machine",
         [](NavigationManager& n) {
             // Level 1 passes the gate, so the failure comes from loading the scene and not from
             // the lock. The scene name is empty and only the downloadable reference is set.
             auto slot = Slot("", 1);
             slot.isAddressableContent = true;
             slot.sceneAddressableReference = "slot7-scene";
             n.NavigateToSlot(slot);
         }},
        {"feature scene not in the build", [](NavigationManager& n) { n.OpenStickersScene(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(2);
        LoadingScreenManager::HideLoadingScreen();
        frames.Advance(0.4);
        c.go(navigation());
        // One second leaves room for the fade-in, the failed load and the fade-out that follows.
        frames.Advance(1);
        EXPECT_FALSE(LoadingScreenManager::IsShown());
        auto* error = Newest(*ui.criticalErrors);
        ASSERT_NE(error, nullptr);
        auto window = error->GetComponent<ConnectionErrorWindow>();
        EXPECT_EQ(window->message->text(), "Something went wrong. Please try again.");
        Tap(window->reconnectButton->gameObject());
        EXPECT_EQ(ActiveScene(), "Login");
    }
}
