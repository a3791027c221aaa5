// DozeZoDiduzar's scene "DozeZoDiduzar", built in code over data/slots/dozezodiduzar.json: the common
// machine frame with the symbol view that backs premium symbols, the "Multiplier" text over the reels
// (hidden until a bonus game), the wide background that slides, and the bonus screen of the free-spins
// and multipliers wheels with their ticks and the "SpinWheel" button, hidden between bonus games.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDozeZoDiduzarSceneName = "DozeZoDiduzar";
inline constexpr const char* kDozeZoDiduzarConfigFile = "slots/dozezodiduzar.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDozeZoDiduzarScene(platform::SceneManager& scenes);
void BuildDozeZoDiduzarScene();

}  // namespace game
