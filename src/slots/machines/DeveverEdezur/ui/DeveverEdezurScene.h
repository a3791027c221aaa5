// DeveverEdezur's scene "DeveverEdezur" (its file's slotData.scene), built in code over
// data/slots/deveveredezur.json: the common machine frame (five reels of three rows, the presenters,
// the stop sequence, the overlays and the board), the row of frame lights, and the machine's UI and
// controller with its base and free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDeveverEdezurSceneName = "DeveverEdezur";
inline constexpr const char* kDeveverEdezurConfigFile = "slots/deveveredezur.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDeveverEdezurScene(platform::SceneManager& scenes);
void BuildDeveverEdezurScene();

}  // namespace game
