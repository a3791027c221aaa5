// The screen over the reels on every machine the client offers, built as the client builds it.
#include <gtest/gtest.h>

#include <string>

#include "apps/client/Scenes.h"
#include "ui/navigation/UiScenes.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/common/MachineSceneFixture.h"
#include "slots/presentation/reels/BaseReel.h"

namespace {

using machinescenes::MachineSceneTest;

// Would catch a machine whose own layers over the reels take the screen's touches, or whose screen
// lies over the board's spin button.
TEST_F(MachineSceneTest, EveryMachinesScreenTakesATouchOnEachReelAndLeavesTheSpinButtonFree) {
    int machines = 0;
    for (const auto& contents : client::ClientScenes()) {
        // The first scenes and the lobby stay out: they bring up the loading screen.
        if (contents.scene == game::kFirstSceneName || contents.scene == game::kLoginSceneName ||
            contents.scene == game::kLobbySceneName || contents.scene == game::kLobbySceneAlias)
            continue;
        frames.engine().scenes().Register(contents.scene, contents.build);
        frames.engine().scenes().LoadScene(contents.scene);
        frames.Tick(2);
        auto scenes = frames.engine().FindObjectsOfType<game::SlotMachineScene>();
        if (scenes.empty()) continue;  // the first scene, the lobby
        SCOPED_TRACE(contents.scene);
        ++machines;
        const auto& machine = *scenes.front();
        ASSERT_TRUE(machine.screenSpinButton);
        auto& pointer = platform::EventSystem::current();
        auto hitAt = [&](platform::Vector2 point) {
            auto hit = pointer.Raycast(point);
            return hit ? hit->name() : std::string("nothing");
        };
        for (const auto& reel : machine.SlotUI->Reels()) {
            const auto centre = reel->GetComponent<platform::RectTransform>()->WorldRect().center();
            EXPECT_EQ(hitAt(centre), "ScreenButton") << "reel " << reel->reelIndex;
        }
        const auto& spin = machine.Board.spinButton->gameObject();
        EXPECT_EQ(hitAt(spin.GetComponent<platform::RectTransform>()->WorldRect().center()), spin.name());
    }
    EXPECT_GT(machines, 20);
}

}  // namespace
