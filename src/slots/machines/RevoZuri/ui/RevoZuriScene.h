// RevoZuri's scene "RevoZuri" (its file's slotData.scene), built in code over data/slots/revozuri.json:
// the common machine frame on sticky reels over one overlay, the wild's own view with its multiplier
// text and sticky background, the free spins' transition animator and screen fade, and the machine's
// UI and controller with its base and free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRevoZuriSceneName = "RevoZuri";
inline constexpr const char* kRevoZuriConfigFile = "slots/revozuri.json";
// The symbol view the file's wild names.
inline constexpr const char* kRevoZuriWildView = "RevoZuriWild";

// Registers the scene unless a scene of that name is registered already.
void RegisterRevoZuriScene(platform::SceneManager& scenes);
void BuildRevoZuriScene();

}  // namespace game
