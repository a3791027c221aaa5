/*
 * Keeps a number and its text in step and animates the text when the number grows by one. Every
 * change goes through SetDisplayingValue, so the value is kept even when no text is set.
 */
#include "slots/machines/Ruvudevuv/ui/RuvudevuvBonusGameCounter.h"

#include <string>

#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void RuvudevuvBonusGameCounter::Start() {
    if (counterValueText)
        if (auto rect = counterValueText->GetComponent<platform::RectTransform>()) CounterPosition = rect->position();
}

void RuvudevuvBonusGameCounter::SetDisplayingValue(std::int32_t value) {
    _displayingValue = value;
    if (counterValueText) counterValueText->SetText(std::to_string(value) + (showMultiplierSuffix ? "x" : ""));
}

platform::Tween RuvudevuvBonusGameCounter::ShowCounterTextScaleAnim(float duration) {
    // Two pulses running together would both drive the same scale, so the old one is stopped
    // first.
    if (_currentScaleTween.IsActive()) _currentScaleTween.Kill();
    // The count rises before the text is looked up, so it stays right even when no animation can
    // play.
    IncrementCounterValue();
    auto rect = counterValueText ? counterValueText->GetComponent<platform::RectTransform>() : platform::Ref<platform::RectTransform>{};
    if (!rect) return {};
    // A stopped pulse can leave the text partly enlarged; each pulse starts again from normal
    // size.
    rect->SetLocalScale(platform::Vector3::one());
    const double half = duration / 2.0;
    _currentScaleTween =
        platform::Tweens::NewSequence()
            .Append(platform::ScaleTo(*rect, platform::Vector3(scaleAnimMaxValue.x, scaleAnimMaxValue.y, 1), half)
                        .SetEase(platform::Ease::Linear))
            .Append(platform::ScaleTo(*rect, 1.0f, half).SetEase(platform::Ease::Linear))
            .SetTarget(*this);
    return _currentScaleTween;
}

}  // namespace game
