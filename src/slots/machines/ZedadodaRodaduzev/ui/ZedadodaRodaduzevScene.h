// ZedadodaRodaduzev's scene "ZedadodaRodaduzev" (its file's slotData.scene), built in code over
// data/slots/zedadodarodaduzev.json: the common machine frame on five reels of three rows with the
// ways presenter and the bonus-purchase button, the board game's intro, and the board screen over
// the machine (its background, the info panel with the board total and the spins in hand, the 19
// cells in columns of 3, 4, 5, 4 and 3, the jackpot celebration), and the machine's UI and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZedadodaRodaduzevSceneName = "ZedadodaRodaduzev";
inline constexpr const char* kZedadodaRodaduzevConfigFile = "slots/zedadodarodaduzev.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterZedadodaRodaduzevScene(platform::SceneManager& scenes);
void BuildZedadodaRodaduzevScene();

}  // namespace game
