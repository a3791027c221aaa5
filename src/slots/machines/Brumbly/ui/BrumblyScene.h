// Brumbly's scene "Brumbly" (its file's slotData.scene), built in code over data/slots/brumbly.json:
// the common machine frame on five reels of three rows, the money and wild symbol views, the bonus
// points row (one checkpoint per collectable wild, the stage checkpoints with their multiplier), the
// layer of flying tags and particles, the stage overlay, the screen transition with its two wheels and
// sceneries, the background, the partner button and window (only when the file names a partner
// address), and the machine's UI and controller with its base and free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kBrumblySceneName = "Brumbly";
inline constexpr const char* kBrumblyConfigFile = "slots/brumbly.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterBrumblyScene(platform::SceneManager& scenes);
void BuildBrumblyScene();

}  // namespace game
