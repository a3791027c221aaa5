// The scenes this layer gives the client until the subsystems that own them land: the sign-in
// scene "Login", here only the interface layers and the start-up step that takes down the loading
// screen left up by whoever sent the player there (the critical error, a log-out).
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kLoginSceneName = "Login";

// Registers "Login" unless a scene of that name is registered already.
void RegisterUiScenes(platform::SceneManager& scenes);
// What the "Login" scene builds.
void BuildLoginScene();

}  // namespace game
