/*
 * Keeps a group's opacity in range and decides from the groups up the hierarchy whether a control
 * may react.
 */
#include "platform/toolkit/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would let a NaN through.
    if (std::isnan(alpha)) return;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (auto o = &object; o; o = o->parent().get()) {
        bool stop = false;
        for (auto& c : o->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->IsDestroyed()) continue;
            if (!group->interactable_) return false;
            // Only noted here, so another group on the same object can still refuse.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) return true;
    }
    return true;
}

}  // namespace platform
