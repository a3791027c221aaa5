// The scenes of start-up and sign-in, registered with the engine before the first load: the first
// scene "Init" and the sign-in scene "Login" (both run the start-up chain and the sign-in screen),
// and the lobby "Scenes/MainMenu" (also reached as "MainMenu"), still an empty scene that takes
// down the loading screen. The managers kept for the whole run (localisation, the session) are made
// by the first of these scenes to load.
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
void BuildLobbyScene();

platform::Template<GDPRWindow> GDPRWindowTemplate();

}  // namespace game
