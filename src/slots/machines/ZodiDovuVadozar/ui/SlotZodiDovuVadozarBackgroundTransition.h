// ZodiDovuVadozar's background, slid by its own height: down into the prize respins' part of the
// picture and back up after the tally. Main thread.
#pragma once

#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class SlotZodiDovuVadozarBackgroundTransition : public platform::Component {
public:
    enum class TransitionDirection { TOP = 0, BOTTOM = 1 };

    // Editor value: the rectangle holding the machine's background.
    platform::Ref<platform::RectTransform> scalableContainer;

    // Upward for BOTTOM, downward for TOP, by the container's height times its vertical scale.
    platform::Tween DoTransition(TransitionDirection direction, float duration);
    // The editor's check: the container is set and carries the background.
    bool IsScalableContainerReferenceValid() const;
};

}  // namespace game
