// RoviraveVovurera's scene "RoviraveVovurera" (its file's slotData.scene), built in code over
// data/slots/roviravevovurera.json: the common machine frame on sticky reels (five reels of three
// rows, the stop sequence, the overlays and the board) with the bonus game's draw, the machine's
// symbol view for every symbol, its pay-line presenter with the wild multipliers' pictures, the
// bonus background, the screen transition with its decoration, the free-spin marks, and the
// machine's UI and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRoviraveVovureraSceneName = "RoviraveVovurera";
inline constexpr const char* kRoviraveVovureraConfigFile = "slots/roviravevovurera.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRoviraveVovureraScene(platform::SceneManager& scenes);
void BuildRoviraveVovureraScene();

}  // namespace game
