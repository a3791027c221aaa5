// ZiviVizori's scene "ZiviVizori" (its file's slotData.scene), built in code over
// data/slots/zivivizori.json: the common machine frame on sticky reels over one overlay, the
// background of two looks, the machine's frame picture, the wild's own view with its badge, and the
// machine's UI and controller with its base and bonus-game draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZiviVizoriSceneName = "ZiviVizori";
inline constexpr const char* kZiviVizoriConfigFile = "slots/zivivizori.json";
// The symbol view the file's wild names.
inline constexpr const char* kZiviVizoriWildView = "ZiviVizoriWild";

// Registers the scene unless a scene of that name is registered already.
void RegisterZiviVizoriScene(platform::SceneManager& scenes);
void BuildZiviVizoriScene();

}  // namespace game
