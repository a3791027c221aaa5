// VerureviVizoriz's scene "VerureviVizoriz" (its file's slotData.scene), built in code over
// data/slots/verurevivizoriz.json: the common machine frame, the multiplier counter above the reels
// with the wilds' particles flying to it, a pay-line count on either side of the reels, the wilds'
// own view, the sticky overlays' layer centred on the reels, and the machine's UI and controller with
// its base and free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kVerureviVizorizSceneName = "VerureviVizoriz";
inline constexpr const char* kVerureviVizorizConfigFile = "slots/verurevivizoriz.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterVerureviVizorizScene(platform::SceneManager& scenes);
void BuildVerureviVizorizScene();

}  // namespace game
