// Dizad's scene "Dizad" (its file's slotData.scene), built in code over data/slots/dizad.json: the
// common machine frame, the free-spin multiplier badge above the reels (hidden until a chain's
// multiplier passes 1, pictures for 2 to 9), and the machine's UI and controller with its base and
// free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDizadSceneName = "Dizad";
inline constexpr const char* kDizadConfigFile = "slots/dizad.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDizadScene(platform::SceneManager& scenes);
void BuildDizadScene();

}  // namespace game
