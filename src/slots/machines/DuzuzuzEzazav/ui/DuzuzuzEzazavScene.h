// DuzuzuzEzazav's scene "DuzuzuzEzazav" (its file's slotData.scene), built with the common machine
// scene over data/slots/duzuzuzezazav.json: five falling reels of three rows with the machine's
// destroyable symbol views, the pay-line presenter, the cascade stop sequence, the overlays and the
// board, the four ladder screens above the reels, the background with its transitions, the machine's
// fade, the hidden code button ("CodeButton", with the file's pattern and code), and the machine's UI
// and controller with its base and free-spin draws. Without its configuration the scene logs the
// error and shows the critical error instead of a machine.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDuzuzuzEzazavSceneName = "DuzuzuzEzazav";
inline constexpr const char* kDuzuzuzEzazavConfigFile = "slots/duzuzuzezazav.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDuzuzuzEzazavScene(platform::SceneManager& scenes);
void BuildDuzuzuzEzazavScene();

}  // namespace game
