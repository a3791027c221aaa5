// RaduvOzud's scene "RaduvOzud" (its file's slotData.scene), built with the common machine scene over
// data/slots/raduvozud.json: five falling reels of three rows with the machine's destroyable symbol
// views, the pay-line presenter, the cascade stop sequence, the overlays and the board, the free-spin
// wilds' container over the reels with the wild's own view, and the machine's UI and controller with
// its base and free-spin draws. Without its configuration the scene logs the error and shows the
// critical error instead of a machine.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRaduvOzudSceneName = "RaduvOzud";
inline constexpr const char* kRaduvOzudConfigFile = "slots/raduvozud.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRaduvOzudScene(platform::SceneManager& scenes);
void BuildRaduvOzudScene();

}  // namespace game
