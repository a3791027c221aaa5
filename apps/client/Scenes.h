// The scenes the client program knows, and what each one carries: the one place of the client's
// wiring that lists, per scene, the managers and pieces added after the scene's own builder has run
// (the persistent root's managers, the music, the header over the machines). A feature that needs a
// manager in a scene adds it to that scene's list in Scenes.cpp. See docs/layers.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "startup/scenes/StartupScenes.h"

namespace client {

inline constexpr const char* kFirstScene = game::kFirstSceneName;

// The music track of the lobby, and of a machine scene (its name in lower case with "_music").
inline constexpr const char* kLobbyMusic = "lobby_music";
std::string MachineMusic(const std::string& scene);

struct SceneContents {
    std::string scene;
    platform::SceneManager::Builder build;
    // Run in order after the builder, while the new scene's objects are being made.
    std::vector<std::function<void()>> carries;
};

// Every scene of the client with what it carries.
std::vector<SceneContents> ClientScenes();

// Registers the layers' scenes, then every scene of ClientScenes in its place: its builder followed
// by what it carries.
void RegisterScenes(platform::SceneManager& scenes);

}  // namespace client
