// DuzeDovori's scene "DuzeDovori" (its file's slotData.scene), built in code over
// data/slots/duzedovori.json: the common machine frame on sticky reels over one overlay, every symbol
// on the machine's own view (sticky background on a dissolve effect, the row multiplier's picture),
// the bonus background, and the machine's UI and controller with its base and free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDuzeDovoriSceneName = "DuzeDovori";
inline constexpr const char* kDuzeDovoriConfigFile = "slots/duzedovori.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDuzeDovoriScene(platform::SceneManager& scenes);
void BuildDuzeDovoriScene();

}  // namespace game
