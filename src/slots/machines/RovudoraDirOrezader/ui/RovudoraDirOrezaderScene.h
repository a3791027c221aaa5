// RovudoraDirOrezader's scene "RovudoraDirOrezader" (its file's slotData.scene), built in code over
// data/slots/rovudoradirorezader.json: the common machine frame on five reels of three rows with the
// bonus-purchase button, the jackpot label, the multiplier and the pay-line counts, the base and free
// spins decorations, the chains over each reel, the sticky layer with the three wild columns and the
// large wild, the shield and wild symbol views, the passages' animator and the jackpot celebration,
// and the machine's UI and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRovudoraDirOrezaderSceneName = "RovudoraDirOrezader";
inline constexpr const char* kRovudoraDirOrezaderConfigFile = "slots/rovudoradirorezader.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRovudoraDirOrezaderScene(platform::SceneManager& scenes);
void BuildRovudoraDirOrezaderScene();

}  // namespace game
