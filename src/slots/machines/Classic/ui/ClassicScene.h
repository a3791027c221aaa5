// Classic's scene "Classic" (its file's slotData.scene), built in code over data/slots/classic.json:
// the common machine frame (three reels of three rows, the presenters, the stop sequence, the
// overlays and the board), the cabinet's two columns of side lights with their show, the flashing
// background lights, and the machine's UI and controller drawing from the engine's generator. No
// first-game tutorial runs in this scene.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kClassicSceneName = "Classic";
inline constexpr const char* kClassicConfigFile = "slots/classic.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterClassicScene(platform::SceneManager& scenes);
void BuildClassicScene();

}  // namespace game
