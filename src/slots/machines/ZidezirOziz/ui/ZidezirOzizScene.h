// ZidezirOziz's scene "ZidezirOziz", built in code over data/slots/zideziroziz.json: the common machine
// frame, one counting label per card multiplier above the reels (bet × multiplier), the bonus overlay
// and the card-flip table (hidden between games) over the machine.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZidezirOzizSceneName = "ZidezirOziz";
inline constexpr const char* kZidezirOzizConfigFile = "slots/zideziroziz.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterZidezirOzizScene(platform::SceneManager& scenes);
void BuildZidezirOzizScene();

}  // namespace game
