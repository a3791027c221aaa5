// What a machine's identity does to open its scene: NavigateToScene puts up the normal loading screen
// and, once it is fully up, LoadScene replaces every open scene with the machine's: the built-in scene
// by name, or the downloadable scene by its reference (activated as soon as it is loaded). A scene
// that cannot be loaded takes the loading screen down and ends in the critical error, never leaving
// the player behind a loading screen that nothing will take down. Main thread only.
#pragma once

#include "foundation/model/SlotData.h"

namespace game {

struct SlotDataExtensions {
    static constexpr int kSceneLoadingPriority = 100;

    static void NavigateToScene(const SlotData& slot);
    static void LoadScene(const SlotData& slot);
};

}  // namespace game
