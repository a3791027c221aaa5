// Switching a whole panel's input at once (a window during its entry animation, a list while it
// reloads). Disabled input still stops touches, so taps never fall through to what lies below.
#pragma once

#include "platform/toolkit/CanvasGroup.h"

namespace game::CanvasGroupExtensions {

// Touches stay caught by the group; its controls stop reacting.
inline void DisableInput(platform::CanvasGroup& canvasGroup) {
    canvasGroup.SetBlocksRaycasts(true);
    canvasGroup.SetInteractable(false);
}

inline void EnableInput(platform::CanvasGroup& canvasGroup) {
    canvasGroup.SetBlocksRaycasts(true);
    canvasGroup.SetInteractable(true);
}

}  // namespace game::CanvasGroupExtensions
