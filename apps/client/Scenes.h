// The scenes the client program knows, registered with the engine before the first load.
#pragma once

#include "platform/engine/Scene.h"

namespace client {

inline constexpr const char* kFirstScene = "Init";

void RegisterScenes(platform::SceneManager& scenes);

}  // namespace client
