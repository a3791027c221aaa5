// Varnhold's scene "Varnhold" (its file's slotData.scene), built in code over data/slots/varnhold.json:
// the common machine frame on five reels of three rows, the layer of the PvP reels' duel overlays
// over the reels, the overlay template (its winning backgrounds, scrolls and mask, the two sides'
// moving and still characters, the four multiplier displays in pictures, its lights and sounds), the
// highlight sound, the partner button, and the machine's UI and controller with its base and
// free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kVarnholdSceneName = "Varnhold";
inline constexpr const char* kVarnholdConfigFile = "slots/varnhold.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterVarnholdScene(platform::SceneManager& scenes);
void BuildVarnholdScene();

}  // namespace game
