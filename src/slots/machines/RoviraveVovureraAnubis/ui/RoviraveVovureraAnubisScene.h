// RoviraveVovureraAnubis's scene "RoviraveVovureraAnubis" (its file's slotData.scene), built in code over
// data/slots/roviravevovureraanubis.json: the common machine frame on six reels of five rows with the
// cluster presenter, the symbol views of the machine (masked symbols, the multiplier symbol with its
// value, the X), the multiplier counter above the reels, the cluster outline drawer, the particles and
// the projectile flying to the counter, the value rectangle, the jackpot effect and label, and the
// machine's UI and controller with its base and free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRoviraveVovureraAnubisSceneName = "RoviraveVovureraAnubis";
inline constexpr const char* kRoviraveVovureraAnubisConfigFile = "slots/roviravevovureraanubis.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRoviraveVovureraAnubisScene(platform::SceneManager& scenes);
void BuildRoviraveVovureraAnubisScene();

}  // namespace game
