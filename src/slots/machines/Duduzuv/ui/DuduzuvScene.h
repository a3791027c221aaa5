// Duduzuv's scene "Duduzuv", built in code over data/slots/duduzuv.json: the common machine frame, the
// multiplier badge above the reels (hidden until a bonus game) and the bonus animation over the
// machine (hidden between bonus games), both with the file's multiplier pictures.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDuduzuvSceneName = "Duduzuv";
inline constexpr const char* kDuduzuvConfigFile = "slots/duduzuv.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDuduzuvScene(platform::SceneManager& scenes);
void BuildDuduzuvScene();

}  // namespace game
