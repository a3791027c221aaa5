// Vaultix's scene "Vaultix", built in code over data/slots/vaultix.json: the common machine frame on
// a 5 × 5 grid with a view per symbol, the screen lights over the reels, the badge of the free-spin
// multiplier (hidden until a multiplied round), the bonus effect, the case-opening bonus screen with
// its belt, screen and "Open" button (hidden between bonuses), and, when the file gives a partner
// address, the partner button and its window.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kVaultixSceneName = "Vaultix";
inline constexpr const char* kVaultixConfigFile = "slots/vaultix.json";

// Registers the scene unless a scene of that name is registered already.
void RegisterVaultixScene(platform::SceneManager& scenes);
void BuildVaultixScene();

}  // namespace game
