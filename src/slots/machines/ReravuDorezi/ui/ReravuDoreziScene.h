// ReravuDorezi's scene "ReravuDorezi" (its file's slotData.scene), built in code over
// data/slots/reravudorezi.json: the common machine frame, the multiplier display above the reels, the
// chart line below them, the two coin images of the free-spin look (hidden), the big-multiplier
// particles, the fade of the machine with its board, and the machine's UI and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kReravuDoreziSceneName = "ReravuDorezi";
inline constexpr const char* kReravuDoreziConfigFile = "slots/reravudorezi.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterReravuDoreziScene(platform::SceneManager& scenes);
void BuildReravuDoreziScene();

}  // namespace game
