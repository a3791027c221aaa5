// RezudUzurOzivo's scene "RezudUzurOzivo" (its file's slotData.scene), built in code over
// data/slots/rezuduzurozivo.json: the common machine frame, the mini and major jackpot texts above the
// reels (counting to each bet's values), the two jackpot effects over the reels, and the machine's UI
// and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRezudUzurOzivoSceneName = "RezudUzurOzivo";
inline constexpr const char* kRezudUzurOzivoConfigFile = "slots/rezuduzurozivo.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRezudUzurOzivoScene(platform::SceneManager& scenes);
void BuildRezudUzurOzivoScene();

}  // namespace game
