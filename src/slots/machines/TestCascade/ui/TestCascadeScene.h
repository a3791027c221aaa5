// The test cascade machine's scene "TestCascade", built with the common machine scene: five falling
// reels of five rows with destroyable symbol views, the cluster presenter, the cascade stop sequence,
// the overlay templates, the board and its windows, and the machine's controller and UI over
// data/slots/test_cascade.json. Without its configuration the scene logs the error and shows the
// critical error instead of a machine.
#pragma once

#include "platform/engine/Scene.h"
#include "slots/machines/common/SlotMachineScene.h"

namespace game {

inline constexpr const char* kTestCascadeSceneName = "TestCascade";

// The scene's root component: SlotUI is the machine's TestCascadeSlotUI.
using TestCascadeScene = SlotMachineScene;

// Registers "TestCascade" unless a scene of that name is registered already.
void RegisterTestCascadeScene(platform::SceneManager& scenes);
void BuildTestCascadeScene();

}  // namespace game
