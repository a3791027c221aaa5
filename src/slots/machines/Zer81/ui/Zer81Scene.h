// Zer81's scene "Zer81" (its file's slotData.scene), built in code over data/slots/zer81.json: the
// common machine frame (five reels of three rows, the stop sequence, the overlays and the board), the
// ways presenter whose wilds show their hit's multiplier, the wild view offered under its template
// name, and the machine's UI and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZer81SceneName = "Zer81";
inline constexpr const char* kZer81ConfigFile = "slots/zer81.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterZer81Scene(platform::SceneManager& scenes);
void BuildZer81Scene();

}  // namespace game
