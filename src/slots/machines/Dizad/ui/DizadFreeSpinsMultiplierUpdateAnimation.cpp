/*
 * Builds the two tween sequences of a value change over a pair of rects, measured from the places
 * Awake records. The swipe exchanges the two pictures and then resets both through
 * SetCounterToInitialState, so the value picture must carry the new image by then or the old one
 * reappears.
 */
#include "slots/machines/Dizad/ui/DizadFreeSpinsMultiplierUpdateAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Ease;

// Read once, before a swipe has moved anything; resets return here.
void DizadFreeSpinsMultiplierUpdateAnimation::Awake() {
    if (multiplierImage) _multiplierStartPos = multiplierImage->anchoredPosition();
    if (animationSupportImage) _supportImageStartPos = animationSupportImage->anchoredPosition();
}

void DizadFreeSpinsMultiplierUpdateAnimation::SetCounterToInitialState() {
    if (multiplierImage) {
        multiplierImage->SetAnchoredPosition(_multiplierStartPos);
        multiplierImage->SetLocalScale(platform::Vector3::one());
    }
    if (animationSupportImage) {
        // Only x comes from the start place; y is counted from the anchor. With offset 150 the
        // support picture waits at y -150, rises to 0, and the value picture leaves for 150.
        animationSupportImage->SetAnchoredPosition({_supportImageStartPos.x, -offset});
        animationSupportImage->SetLocalScale({0, 0, 0});
    }
}

platform::Sequence DizadFreeSpinsMultiplierUpdateAnimation::MultiplierValueSwipeAnimation() {
    auto sequence = platform::Tweens::NewSequence();
    if (multiplierImage) {
        // Inserting at 0 makes the moves and scalings run side by side, so the swipe lasts one
        // animationDuration.
        sequence.Insert(0, platform::MoveAnchoredTo(*multiplierImage, {_multiplierStartPos.x, offset}, animationDuration).SetEase(Ease::OutSine));
        sequence.Insert(0, platform::ScaleTo(*multiplierImage, 0, animationDuration).SetEase(Ease::InSine));
    }
    if (animationSupportImage) {
        sequence.Insert(0, platform::MoveAnchoredTo(*animationSupportImage, {_supportImageStartPos.x, 0}, animationDuration).SetEase(Ease::InSine));
        sequence.Insert(0, platform::ScaleTo(*animationSupportImage, 1, animationDuration).SetEase(Ease::OutSine));
    }
    // Appended, so it runs after the tweens; the reference is tested because the component may be
    // gone by then.
    sequence.AppendCallback([self = RefAs<DizadFreeSpinsMultiplierUpdateAnimation>()] {
        if (self) self->SetCounterToInitialState();
    });
    return sequence.SetTarget(*this);
}

// With the default durations this takes 0.15 + 0.45 + 0.15 = 0.75 s; without a value picture the
// sequence is returned empty.
platform::Sequence DizadFreeSpinsMultiplierUpdateAnimation::MultiplierValueEndSwipeAnimation() {
    auto sequence = platform::Tweens::NewSequence();
    if (!multiplierImage) return sequence;
    sequence.Append(platform::ScaleTo(*multiplierImage, 1.3f, scaleDuration).SetEase(Ease::OutSine));
    sequence.Append(platform::ShakeRotation(*multiplierImage, 90, shakeDuration, 8, 5, true).SetEase(Ease::InOutCubic));
    // The scale shake: a fading punch of (0.1, 0.1) about the swollen size, together with the rotation.
    sequence.Join(platform::PunchScale(*multiplierImage, {0.1f, 0.1f, 0}, shakeDuration, 8).SetEase(Ease::InOutCubic));
    sequence.Append(platform::ScaleTo(*multiplierImage, 1, scaleDuration).SetEase(Ease::InSine));
    return sequence.SetTarget(*this);
}

}  // namespace game
