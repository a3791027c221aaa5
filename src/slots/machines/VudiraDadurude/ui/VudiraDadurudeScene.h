// VudiraDadurude's scene "VudiraDadurude", built in code over data/slots/vudiradadurude.json: the common
// machine frame, the jackpot progress above the reels (a picture per stage), the jackpot and bonus-game
// overlays, and the gift bonus screen (hidden between bonuses) with its three belts of five gifts, its
// progress of one part per jackpot symbol and its prize label.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kVudiraDadurudeSceneName = "VudiraDadurude";
inline constexpr const char* kVudiraDadurudeConfigFile = "slots/vudiradadurude.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterVudiraDadurudeScene(platform::SceneManager& scenes);
void BuildVudiraDadurudeScene();

}  // namespace game
