// Quillon's scene "Quillon" (its file's slotData.scene), built in code over data/slots/quillon.json:
// the common machine frame of six reels, the mini jackpot and jackpot texts above the reels (counting
// to each bet's values), the two jackpot overlays, the shop button with the partner shop's window, and
// the machine's UI and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kQuillonSceneName = "Quillon";
inline constexpr const char* kQuillonConfigFile = "slots/quillon.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterQuillonScene(platform::SceneManager& scenes);
void BuildQuillonScene();

}  // namespace game
