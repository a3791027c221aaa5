// RovovAvivarud's scene "RovovAvivarud" (its file's slotData.scene), built in code over
// data/slots/rovovavivarud.json: the common machine frame drawing runs of equal symbols in both draws,
// the ×2 badge of the symbol wall above the reels, the masks over the reels, and the machine's UI and
// controller; flying free spins land on the spin button.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRovovAvivarudSceneName = "RovovAvivarud";
inline constexpr const char* kRovovAvivarudConfigFile = "slots/rovovavivarud.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRovovAvivarudScene(platform::SceneManager& scenes);
void BuildRovovAvivarudScene();

}  // namespace game
