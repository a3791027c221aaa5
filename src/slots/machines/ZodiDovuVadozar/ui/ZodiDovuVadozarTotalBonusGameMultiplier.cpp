/*
 * Drives the tally's total: a counter that can jump or count to a value, a shake of the value's
 * container, and a growing move whose effect SetOriginalPos takes back. Awake has to run first,
 * since it finds the rectangle and the resting position; each method does nothing, or gives 0,
 * when its part is not set.
 */
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarTotalBonusGameMultiplier.h"

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/UiTweens.h"

namespace game {

void ZodiDovuVadozarTotalBonusGameMultiplier::Awake() {
    _rectTransform = gameObject().GetComponent<platform::RectTransform>();
    if (_rectTransform) _originalPos = _rectTransform->position();
}

float ZodiDovuVadozarTotalBonusGameMultiplier::ValueUpdateAnimDuration() const {
    return textValueIncrementationAnimation ? textValueIncrementationAnimation->duration : 0.0f;
}

void ZodiDovuVadozarTotalBonusGameMultiplier::SetOriginalPos() {
    if (!_rectTransform) return;
    // The move animates the anchored position, but the resting place was saved and is restored as
    // a world position; scale returns to 1.
    _rectTransform->SetPosition(_originalPos);
    _rectTransform->SetLocalScale(platform::Vector3::one());
}

void ZodiDovuVadozarTotalBonusGameMultiplier::ShowShakeAnimation() {
    if (!multiplierValueContainer) return;
    platform::ShakeAnchored(*multiplierValueContainer, valueUpdateShakeStrength, shakeAnimationDuration, 20, 90, true)
        .SetEase(platform::Ease::Linear)
        .SetTarget(*this);
}

void ZodiDovuVadozarTotalBonusGameMultiplier::UpdateMultiplierValue(std::int64_t multiplier, bool animate) {
    if (!textValueIncrementationAnimation) return;
    // Setting without animation is also silent, which suits the reset to 0.
    if (!animate) {
        textValueIncrementationAnimation->SetValue(multiplier);
        return;
    }
    SoundsExtensions::PlaySound(multiplierUpdateSound);
    textValueIncrementationAnimation->UpdateValueWithAnimation(multiplier);
}

void ZodiDovuVadozarTotalBonusGameMultiplier::DoAnchoredPosAnim(platform::Vector2 position) {
    if (!_rectTransform) return;
    // Move and growth start together and share one duration, so they end together.
    platform::MoveAnchoredTo(*_rectTransform, position, anchorPosAnimationDuration).SetTarget(*this);
    platform::ScaleTo(*_rectTransform, anchorPosEndScaleValue, anchorPosAnimationDuration).SetTarget(*this);
}

std::int64_t ZodiDovuVadozarTotalBonusGameMultiplier::ShownValue() const {
    return textValueIncrementationAnimation ? textValueIncrementationAnimation->CurrentValue() : 0;
}

}  // namespace game
