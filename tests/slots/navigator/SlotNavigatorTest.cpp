// Opening a machine through the slot navigator, and the components every machine scene starts with:
// the loading screen goes on the scene's first frame and the screen stays awake while it is open;
// an object removes itself after its delay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/OnDemandContent.h"
#include "platform/toolkit/Screen.h"
#include "slots/engine/navigator/DestroyOnStart.h"
#include "slots/engine/navigator/SlotInit.h"
#include "slots/engine/navigator/SlotNavigator.h"
#include "support/LogCapture.h"
#include "support/game/GameServerFixture.h"
#include "foundation/GameData.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using platform::GameObject;
using platform::Screen;

namespace {

class Navigator : public testsupport::GameServerTest {
protected:
    Navigator() {
        StartLocalisation();
        auto& scenes = frames.engine().scenes();
        scenes.Register("Lobby", [] { BuildUiRoot(); });
        scenes.LoadScene("Lobby");
        frames.Tick(2);
    }
    // A machine scene: the interface layers and a SlotInit, as every machine has.
    void RegisterMachineScene(const std::string& name) {
        frames.engine().scenes().Register(name, [this, name] {
            BuildUiRoot();
            GameObject::Create("SlotInit")->AddComponent<SlotInit>();
            built.push_back(name);
        });
    }
    static SlotData Slot(std::string scene, bool downloadable = false) {
        SlotData slot;
        slot.id = 7;
        slot.name = "Seven";
        if (downloadable)
            slot.sceneAddressableReference = std::move(scene);
        else
            slot.scene = std::move(scene);
        slot.isAddressableContent = downloadable;
        slot.SlotInfo = SlotInfo{7, 1, false, true, 0};
        return slot;
    }
    const std::string& ActiveScene() { return frames.engine().scenes().ActiveSceneName(); }

    testsupport::LogCapture logs;
    std::vector<std::string> built;
};

}  // namespace

// Built in or downloaded and already on the device, the machine's scene loads once the loading screen
// is up; the listener hears of it first; the scene's first frame takes the screen down.
TEST_F(Navigator, AMachineOpensBehindTheLoadingScreenWhichItsSceneTakesDown) {
    int started = 0;
    SlotNavigator::SetUserStartedPlayingListener([&started] { ++started; });
    auto& content = frames.engine().Service<platform::OnDemandContent>();
    for (const bool downloadable : {false, true}) {
        SCOPED_TRACE(downloadable ? "downloadable" : "built in");
        const std::string scene = downloadable ? "Remote/Seven" : "Scenes/Seven";
        RegisterMachineScene(scene);
        SlotNavigator::NavigateToSlot(Slot(scene, downloadable));
        EXPECT_TRUE(LoadingScreenManager::IsShown());
        frames.Advance(0.3);
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
        frames.Advance(0.3);
        EXPECT_FALSE(LoadingScreenManager::IsShown());
        EXPECT_EQ(content.DownloadsStarted(scene), 0) << "no download step here";
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(2);
        EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting) << "the machine is gone";
    }
    EXPECT_EQ(started, 2);
    SlotNavigator::SetUserStartedPlayingListener({});
}

// A scene that is not in the build, or downloadable content not on the device, takes the loading
// screen down and ends in the critical error rather than leaving the player behind it.
TEST_F(Navigator, AMachineThatCannotBeLoadedEndsInTheCriticalError) {
    frames.engine().Service<platform::OnDemandContent>().SetRemoteContent("Remote/Seven", {1000, 5, false, false});
    RegisterMachineScene("Remote/Seven");
    for (const auto& slot : {Slot("Scenes/Missing"), Slot("Remote/Seven", true)}) {
        SCOPED_TRACE(slot.isAddressableContent ? "content not on the device" : "scene not in the build");
        SlotNavigator::NavigateToSlot(slot);
        frames.Advance(0.6);
        EXPECT_EQ(ActiveScene(), "Lobby");
        EXPECT_FALSE(LoadingScreenManager::IsShown());
        EXPECT_FALSE(frames.engine().FindObjectsOfType<ConnectionErrorWindow>().empty());
        EXPECT_TRUE(built.empty());
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(2);
    }
}

// While a navigator is awake, the interface layer's navigation (after its level check) opens machines
// through it.
TEST_F(Navigator, TheInterfaceNavigationOpensMachinesThroughTheNavigator) {
    auto user = std::make_shared<User>();
    user->profile.emplace();
    user->profile->level.SetValue(5);
    GameData::User() = user;
    int started = 0;
    SlotNavigator::SetUserStartedPlayingListener([&started] { ++started; });
    GameObject::Create("SlotNavigator")->AddComponent<SlotNavigator>();
    RegisterMachineScene("Scenes/Seven");
    NavigationManager::instance()->NavigateToSlot(Slot("Scenes/Seven"));
    frames.Advance(0.3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ActiveScene(), "Scenes/Seven");
    SlotNavigator::SetUserStartedPlayingListener({});
    GameData::Reset();
}

TEST_F(Navigator, DestroyOnStartRemovesItsObjectAfterItsDelay) {
    auto now = GameObject::Create("Now");
    now->AddComponent<DestroyOnStart>();
    auto later = GameObject::Create("Later");
    later->AddComponent<DestroyOnStart>(0.5f);
    frames.Tick();  // the first frame: both start
    EXPECT_FALSE(now) << "gone at the end of its first frame";
    EXPECT_TRUE(later);
    frames.Advance(0.45);
    EXPECT_TRUE(later);
    frames.Advance(0.1);
    EXPECT_FALSE(later);
}
