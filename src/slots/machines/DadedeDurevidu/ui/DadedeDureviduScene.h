// DadedeDurevidu's scene "DadedeDurevidu" (its file's slotData.scene), built in code over
// data/slots/dadededurevidu.json: the common machine frame (five reels of three rows, the presenters,
// the stop sequence, the overlays and the board), every symbol shown by the view that carries a
// multiplier badge, three skulls above the reels with their souls, the layer of the multiplier
// overlays over the reels, and the machine's UI and controller with its base and free-spin draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kDadedeDureviduSceneName = "DadedeDurevidu";
inline constexpr const char* kDadedeDureviduConfigFile = "slots/dadededurevidu.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterDadedeDureviduScene(platform::SceneManager& scenes);
void BuildDadedeDureviduScene();

}  // namespace game
