// VivevArerez's scene "VivevArerez" (its file's slotData.scene), built in code over
// data/slots/vivevarerez.json: the common machine frame, the bonus screen (fifteen lights with the
// checkpoint multipliers, hidden above the machine), a lamp per reel, the line-hit light, the gears,
// the flying particles' container, the appear sounds, the machine's own symbol views (the badge view
// for the line symbols, the bonus view for the free-spin symbol) and the UI and controller with the
// base and bonus-game draws.
#pragma once

#include "platform/engine/Scene.h"

namespace game {

inline constexpr const char* kVivevArerezSceneName = "VivevArerez";
inline constexpr const char* kVivevArerezConfigFile = "slots/vivevarerez.json";
// The names the file's symbols give as overrideSymbolView.
inline constexpr const char* kVivevArerezSymbolViewName = "VivevArerezSymbolView";
inline constexpr const char* kVivevArerezBonusSymbolViewName = "VivevArerezBonusSymbolView";

// Registers the scene unless a scene of that name is registered already.
void RegisterVivevArerezScene(platform::SceneManager& scenes);
void BuildVivevArerezScene();

}  // namespace game
