// ZazidoDuRuvav's scene "ZazidoDuRuvav" (its file's slotData.scene), built with the common machine
// scene over data/slots/zazidoduruvav.json: five falling reels of three rows with the machine's
// destroyable symbol views (the wild with its own lit look), the pay-line presenter, the cascade stop
// sequence, the overlays and the board, the jackpot label above the reels, the dragon and the layer
// the wilds are lifted into, the jackpot overlay, and the machine's UI and controller with its base
// and free-spin draws. Without its configuration the scene logs the error and shows the critical
// error instead of a machine.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZazidoDuRuvavSceneName = "ZazidoDuRuvav";
inline constexpr const char* kZazidoDuRuvavConfigFile = "slots/zazidoduruvav.json";
// The view the file's wild names (overrideSymbolView).
inline constexpr const char* kZazidoDuRuvavWildView = "KOKSlotWild";

// Registers the scene unless a scene of that name is registered already.
void RegisterZazidoDuRuvavScene(platform::SceneManager& scenes);
void BuildZazidoDuRuvavScene();

}  // namespace game
