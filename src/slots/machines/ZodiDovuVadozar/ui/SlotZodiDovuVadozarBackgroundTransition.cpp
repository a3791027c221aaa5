/*
 * Slides the background container by one scaled height, starting from wherever it stands when
 * called.
 */
#include "slots/machines/ZodiDovuVadozar/ui/SlotZodiDovuVadozarBackgroundTransition.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "platform/tween/UiTweens.h"

namespace game {

platform::Tween SlotZodiDovuVadozarBackgroundTransition::DoTransition(TransitionDirection direction, float duration) {
    // Without a container the caller gets an empty tween.
    if (!scalableContainer) return {};
    const float distance = scalableContainer->rect().height * scalableContainer->localScale().y;
    const platform::Vector2 from = scalableContainer->anchoredPosition();
    // Anchored y grows upward: height 1000 at scale 1.2 gives a distance of 1200, so from y 0
    // BOTTOM ends at 1200, TOP at -1200.
    const float y = direction == TransitionDirection::BOTTOM ? from.y + distance : from.y - distance;
    return platform::MoveAnchoredTo(*scalableContainer, {from.x, y}, duration).SetTarget(*this);
}

bool SlotZodiDovuVadozarBackgroundTransition::IsScalableContainerReferenceValid() const {
    return scalableContainer && scalableContainer->gameObject().GetComponent<platform::Image>();
}

}  // namespace game
