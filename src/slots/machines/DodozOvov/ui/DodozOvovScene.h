// DodozOvov's scene "DodozOvov" (its file's slotData.scene), built in code over data/slots/dodozovov.json:
// the common machine frame (six reels of six rows showing the drawn symbol sizes, the stop sequence,
// the overlays and the board) with the ways presenter, the base and free-spin draws as DodozOvov
// draws, the two ways counters, the bonus background and frame, the sticky layer with the sticky view
// template, and the machine's UI and controller.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDodozOvovSceneName = "DodozOvov";
inline constexpr const char* kDodozOvovConfigFile = "slots/dodozovov.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDodozOvovScene(platform::SceneManager& scenes);
void BuildDodozOvovScene();

}  // namespace game
