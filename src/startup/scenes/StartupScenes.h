// The scenes of start-up and sign-in, registered with the engine before the first load: the first
// scene "Init" and the sign-in scene "Login" (both run the start-up chain and the sign-in screen).
// The lobby's names are here because sign-in leads there; the lobby layer registers the scene. The
// managers kept for the whole run (localisation, the session) are made by the first scene to load
// that needs them.
#pragma once

#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "startup/init/GDPRController.h"

namespace game {

inline constexpr const char* kFirstSceneName = "Init";
inline constexpr const char* kLobbySceneName = "Scenes/MainMenu";
inline constexpr const char* kLobbySceneAlias = "MainMenu";

void RegisterStartupScenes(platform::SceneManager& scenes);
void BuildStartupScene();
// Makes the managers kept for the whole run (localisation, remote configuration, the session) unless
// an earlier scene made them.
void EnsurePersistentManagers();

platform::Template<GDPRWindow> GDPRWindowTemplate();

}  // namespace game
