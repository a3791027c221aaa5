// RereruroVizizadi's scene "RereruroVizizadi", built in code over data/slots/rererurovizizadi.json:
// DidovErU's machine and wheel screen (one spin per game in its sample file), with the state panel of
// spins left and multiplier beside the wheel and the transition that slides the machine's background
// out and the wheel in.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRereruroVizizadiSceneName = "RereruroVizizadi";
inline constexpr const char* kRereruroVizizadiConfigFile = "slots/rererurovizizadi.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRereruroVizizadiScene(platform::SceneManager& scenes);
void BuildRereruroVizizadiScene();

}  // namespace game
