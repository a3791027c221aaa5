// VadadAvezurev's scene "VadadAvezurev" (its file's slotData.scene), built in code over
// data/slots/vadadavezurev.json: the common machine frame (five reels of three rows, the pay-line
// presenter, the stop sequence, the overlays and the board), the bonus background, the rolling
// multiplier counter above the reels with its particles and sounds, and the machine's UI and
// controller drawing its multipliers with the engine's generator.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kVadadAvezurevSceneName = "VadadAvezurev";
inline constexpr const char* kVadadAvezurevConfigFile = "slots/vadadavezurev.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterVadadAvezurevScene(platform::SceneManager& scenes);
void BuildVadadAvezurevScene();

}  // namespace game
