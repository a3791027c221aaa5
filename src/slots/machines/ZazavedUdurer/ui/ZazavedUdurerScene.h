// ZazavedUdurer's scene "ZazavedUdurer" (its file's slotData.scene), built in code over
// data/slots/zazavedudurer.json: the common machine frame (five reels of three rows, the presenters,
// the stop sequence, the overlays and the board), the row of frame lights, and the machine's UI and
// controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZazavedUdurerSceneName = "ZazavedUdurer";
inline constexpr const char* kZazavedUdurerConfigFile = "slots/zazavedudurer.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterZazavedUdurerScene(platform::SceneManager& scenes);
void BuildZazavedUdurerScene();

}  // namespace game
