// DaDadaDaraduvur's scene "DaDadaDaraduvur" (its file's slotData.scene), built in code over
// data/slots/dadadadaraduvur.json: the common machine frame on five reels of four rows, the normal
// and the bonus scenery (background, frame, frame background, and the bonus foreground), the line
// wild's own view with its look and badge, the sticky overlays' layer centred on the reels, the
// three crystals of the respin counter, the switch effect and the bonus music, and the machine's UI
// and controller with its base and respin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDaDadaDaraduvurSceneName = "DaDadaDaraduvur";
inline constexpr const char* kDaDadaDaraduvurConfigFile = "slots/dadadadaraduvur.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDaDadaDaraduvurScene(platform::SceneManager& scenes);
void BuildDaDadaDaraduvurScene();

}  // namespace game
