// ZevaReRivadavad's scene "ZevaReRivadavad", built in code over data/slots/zevarerivadavad.json: the
// book machines' parts on five reels of five rows, the curtains over the top and bottom rows, the
// sliding background with its gears and steam, a frame per reel, the row of bonus symbol previews, the
// lines counter, the screen transition with the bottom board, and the machine's UI and controller with
// its base and free-spin draws; its bonus games are sold through the bonus-purchase window.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZevaReRivadavadSceneName = "ZevaReRivadavad";
inline constexpr const char* kZevaReRivadavadConfigFile = "slots/zevarerivadavad.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterZevaReRivadavadScene(platform::SceneManager& scenes);
void BuildZevaReRivadavadScene();

}  // namespace game
