// Ruvudevuv's scene "Ruvudevuv" (its file's slotData.scene), built in code over
// data/slots/ruvudevuv.json: the common machine frame on five reels of three rows with the
// bonus-purchase button, the bonus screen over the machine (its background with the change to the
// bonus look, the wilds and multiplier counters, three cups, the front layer of the flying stars),
// the dark mask that dissolves over the machine on the way back, the bonus hit and final-round
// effects, the fade of the machine and the board, and the machine's UI and controller with its
// base, bonus strips and final spins' draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kRuvudevuvSceneName = "Ruvudevuv";
inline constexpr const char* kRuvudevuvConfigFile = "slots/ruvudevuv.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterRuvudevuvScene(platform::SceneManager& scenes);
void BuildRuvudevuvScene();

}  // namespace game
