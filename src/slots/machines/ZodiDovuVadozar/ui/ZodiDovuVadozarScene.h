// ZodiDovuVadozar's scene "ZodiDovuVadozar" (its file's slotData.scene), built in code over
// data/slots/zodidovuvadozar.json: the common machine frame on sticky reels (five reels of three rows,
// the stop sequence, the overlays and the board), one symbol view for every symbol with a prize's
// value and jackpot label, the four jackpot labels above the reels, the sliding background, the
// tally overlay with its total display and layers, the flight layers, and the machine's UI and
// controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZodiDovuVadozarSceneName = "ZodiDovuVadozar";
inline constexpr const char* kZodiDovuVadozarConfigFile = "slots/zodidovuvadozar.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterZodiDovuVadozarScene(platform::SceneManager& scenes);
void BuildZodiDovuVadozarScene();

}  // namespace game
