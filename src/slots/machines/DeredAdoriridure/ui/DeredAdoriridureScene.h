// DeredAdoriridure's scene "DeredAdoriridure" (its file's slotData.scene), built in code over
// data/slots/deredadoriridure.json: the common machine frame (five reels of three rows, the stop
// sequence, the overlays and the board) with the free-spin draw, the mystery view offered under its
// template name for the reels, the sticky layer over the reels with the sticky view template, and the
// machine's UI and controller (its respin draw made from the file's mystery provider).
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDeredAdoriridureSceneName = "DeredAdoriridure";
inline constexpr const char* kDeredAdoriridureConfigFile = "slots/deredadoriridure.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDeredAdoriridureScene(platform::SceneManager& scenes);
void BuildDeredAdoriridureScene();

}  // namespace game
