// RodAzudedi's scene "RodAzudedi", built in code over data/slots/rodazudedi.json: the common machine
// frame, the jackpot's counting label above the reels, the × 2 badge of the free spins (hidden until a
// card game), the jackpot overlay and the card-flip table (hidden between games) over the machine.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRodAzudediSceneName = "RodAzudedi";
inline constexpr const char* kRodAzudediConfigFile = "slots/rodazudedi.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRodAzudediScene(platform::SceneManager& scenes);
void BuildRodAzudediScene();

}  // namespace game
