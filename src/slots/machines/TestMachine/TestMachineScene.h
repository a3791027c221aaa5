// The test machine's scene "TestMachine", built in code with the common machine scene: five standard
// reels of three rows, the pay-line and scatter presenters, the standard stop sequence with an overlay
// per reel, the overlay templates, the bottom board, and the machine's controller and UI over
// data/slots/test_machine.json. Without its configuration the scene logs the error and shows the
// critical error instead of a machine.
#pragma once

#include "platform/engine/Scene.h"
#include "slots/machines/common/SlotMachineScene.h"

namespace game {

inline constexpr const char* kTestMachineSceneName = "TestMachine";

// The scene's root component: SlotUI is the machine's TestMachineSlotUI, Controller() its
// TestMachineController.
using TestMachineScene = SlotMachineScene;

// Registers "TestMachine" unless a scene of that name is registered already.
void RegisterTestMachineScene(platform::SceneManager& scenes);
void BuildTestMachineScene();

}  // namespace game
