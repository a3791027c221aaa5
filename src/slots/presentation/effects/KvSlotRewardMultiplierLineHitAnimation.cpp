/*
 * Runs two tweens on one object and hands back only the shake, so a caller's wait does not cover
 * the punch.
 */
#include "slots/presentation/effects/KvSlotRewardMultiplierLineHitAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

platform::Sequence KvSlotRewardMultiplierLineHitAnimation::Play() {
    if (!animationObject) return {};
    // A call during a running punch adds only a new shake.
    if (!_punch.IsActive()) _punch = platform::PunchScale(*animationObject, {0.3f, 0.3f, 0}, shakeDuration, 5, 1);
    return platform::Tweens::NewSequence()
        .Append(platform::ShakeAnchored(*animationObject, {10, 10}, shakeDuration, 5, 5, true))
        .SetEase(platform::Ease::InOutCubic);
}

}  // namespace game
