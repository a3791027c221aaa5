// Rozoz27's scene "Rozoz27" (its file's slotData.scene), built in code over data/slots/rozoz27.json:
// the common machine frame, the two-digit multiplier counter above the reels, the wilds' glowing view,
// and the machine's UI and controller with its base and free-spin draws; flying free-spin symbols land
// on the spin button's free-spin count.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRozoz27SceneName = "Rozoz27";
inline constexpr const char* kRozoz27ConfigFile = "slots/rozoz27.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRozoz27Scene(platform::SceneManager& scenes);
void BuildRozoz27Scene();

}  // namespace game
