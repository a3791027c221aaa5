// The album scene, built in code: the scene holds the content loader; the album itself (its holders,
// navigation, pages, panels and lists) is the content placed once its download is on the device.
// One scene serves under both names: "Stickers" (the lobby's button, the store's sticker counters)
// and "Scenes/Stickers/Stickers" (NavigationManager::OpenStickersScene, the quest targets).
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kStickersSceneName = "Stickers";
inline constexpr const char* kStickersScenePath = "Scenes/Stickers/Stickers";
// The album's content; not in any bundle, so it ships with the program.
inline constexpr const char* kStickersContentReference = "stickers/album_content";

void BuildStickersScene();
void RegisterStickersScenes(platform::SceneManager& scenes);

}  // namespace game
