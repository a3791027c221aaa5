// The scenes the client program knows, registered with the engine before the first load: those of
// start-up, sign-in, the lobby and the machines.
#pragma once

#include "platform/engine/Scene.h"
#include "startup/scenes/StartupScenes.h"

namespace client {

inline constexpr const char* kFirstScene = game::kFirstSceneName;

void RegisterScenes(platform::SceneManager& scenes);

}  // namespace client
