/*
 * Moves the inner part between its resting height and a lowered one, each pointer event starting a
 * linear tween from wherever the part is now. The resting height is read once in Start, and no
 * slide runs before that.
 */
#include "ui/buttons/SlidingButton.h"

#include <cmath>

#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

void SlidingButton::Start() {
    if (buttonSlidingPart) _originalButtonTopAnchorYPos = buttonSlidingPart->anchoredPosition().y;
    _started = true;
}

double SlidingButton::CalculateClickAnimationTime(float targetY) const {
    if (!buttonSlidingPart || buttonClickTranslationValue <= 0) return 0;
    // Constant speed: with a travel of 10 and 0.07 s, a part 5 units from its target takes 5 *
    // 0.07 / 10 = 0.035 s.
    return std::abs(targetY - buttonSlidingPart->anchoredPosition().y) * clickAnimationDuration /
           buttonClickTranslationValue;
}

void SlidingButton::SlideTo(float y) {
    if (!_started || !button || !button->interactable() || !buttonSlidingPart) return;
    // The previous slide has to end first, or two tweens would pull the part to different heights.
    _buttonClickTween.Kill();
    const auto at = buttonSlidingPart->anchoredPosition();
    _buttonClickTween = MoveAnchoredTo(*buttonSlidingPart, {at.x, y}, CalculateClickAnimationTime(y)).SetEase(Ease::Linear);
}

void SlidingButton::OnPointerDown(PointerEventData&) { SlideTo(_originalButtonTopAnchorYPos - buttonClickTranslationValue); }

void SlidingButton::OnPointerUp(PointerEventData&) { SlideTo(_originalButtonTopAnchorYPos); }

}  // namespace game
