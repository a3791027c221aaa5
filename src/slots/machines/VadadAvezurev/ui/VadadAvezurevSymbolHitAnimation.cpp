/*
 * Tweens one factor from 0 to 1 and back, and scales all three colour adjustments by it.
 */
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevSymbolHitAnimation.h"

#include "platform/tween/Tweens.h"

namespace game {

void VadadAvezurevSymbolHitAnimation::StartAnimation() {
    if (!imageHsvModifier) return;
    // A symbol hit again in mid-pulse starts over; otherwise two tweens would write the same three
    // values.
    platform::Tweens::Kill(*this);
    platform::Tweens::Value(0, 1, animationDuration,
                            [this](float t) {
                                if (!imageHsvModifier) return;
                                imageHsvModifier->hue = targetHue * t;
                                imageHsvModifier->saturation = targetSaturation * t;
                                imageHsvModifier->value = targetAdjustmentValue * t;
                            })
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetTarget(*this);
}

}  // namespace game
