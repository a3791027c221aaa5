// ZuDeruvuzaDarezi's scene "ZuDeruvuzaDarezi" (its file's slotData.scene), built in code over
// data/slots/zuderuvuzadarezi.json: the common machine frame (five reels of five rows, the presenters,
// the stop sequence, the overlays and the board), the gnome's and the wild's own views offered under
// their template names, the growing gnome's layers, the collected-wilds lights, the gnome-size
// picture, the gate over the screen, and the machine's UI and controller with its base and free-spin
// draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kZuDeruvuzaDareziSceneName = "ZuDeruvuzaDarezi";
inline constexpr const char* kZuDeruvuzaDareziConfigFile = "slots/zuderuvuzadarezi.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterZuDeruvuzaDareziScene(platform::SceneManager& scenes);
void BuildZuDeruvuzaDareziScene();

}  // namespace game
