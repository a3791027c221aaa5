/*
 * Shows the free-spin multiplier as a picture that fades in, swipes to a new value, reacts to line
 * hits and fades out. The current value is the shared state: Show sets it, the swipe reads it
 * again midway, and hiding clears it.
 */
#include "slots/machines/Dizad/ui/DizadFreeSpinsMultiplier.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

void DizadFreeSpinsMultiplier::ShowPicture(const platform::Ref<platform::Image>& image, std::int32_t value) {
    if (!image || !config) return;
    // A value with no entry in the configuration leaves the previous picture in place.
    if (const auto* entry = config->GetMultiplierConfigurationByMultiplierValue(value)) image->SetSprite(entry->MultiplierImage());
}

platform::Routine DizadFreeSpinsMultiplier::Show(std::int32_t multiplierValue) {
    if (_currentMultiplierValue == multiplierValue) co_return;
    // The value is stored before any waiting, so a repeated call with the same number returns at
    // once even while the swipe is running.
    _currentMultiplierValue = multiplierValue;
    if (IsActive()) {
        co_await UpdateValue(multiplierValue);
        co_return;
    }
    ShowPicture(multiplierImage, multiplierValue);
    gameObject().SetActive(true);
    EntryAnim();
}

platform::Tween DizadFreeSpinsMultiplier::EntryAnim() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    auto sequence = platform::Tweens::NewSequence();
    if (multiplierImage)
        if (auto rect = multiplierImage->GetComponent<platform::RectTransform>())
            sequence.Insert(0, platform::ScaleTo(*rect, 1, multiplierTransitionDuration));
    // Scale and fade are both inserted at time 0, so they run together.
    if (canvasGroup) sequence.Insert(0, platform::FadeTo(*canvasGroup, 1, multiplierTransitionDuration));
    return sequence.SetTarget(*this);
}

platform::Routine DizadFreeSpinsMultiplier::UpdateValue(std::int32_t newValue) {
    const auto self = RefAs<DizadFreeSpinsMultiplier>();
    if (animationSupportImage) {
        ShowPicture(animationSupportImage, newValue);
        animationSupportImage->SetColor(platform::Color::white());
    }
    if (multiplierUpdateAnimation) {
        auto swiped = platform::WaitForTween(multiplierUpdateAnimation->MultiplierValueSwipeAnimation());
        co_await swiped;
    }
    // The object may have been destroyed during the wait, so no member is touched until this check
    // has passed.
    if (!self) co_return;
    // The stored value is used instead of newValue, because another Show may have changed it
    // during the swipe.
    if (_currentMultiplierValue) ShowPicture(multiplierImage, *_currentMultiplierValue);
    if (multiplierUpdateAnimation) {
        auto settled = platform::WaitForTween(multiplierUpdateAnimation->MultiplierValueEndSwipeAnimation());
        co_await settled;
    }
}

void DizadFreeSpinsMultiplier::OnLineHitAnimation() {
    if (!IsActive()) return;
    if (lineHitAnimation) _lastHitTween = lineHitAnimation->Play();
    if (coinsParticles) coinsParticles->Play();
}

platform::Routine DizadFreeSpinsMultiplier::Hide() {
    if (!IsActive()) co_return;
    const auto self = RefAs<DizadFreeSpinsMultiplier>();
    // A hit animation still running is allowed to end before the fade starts.
    if (_lastHitTween.IsActive()) {
        auto punched = platform::WaitForTween(_lastHitTween);
        co_await punched;
        if (!self) co_return;
    }
    // Without a canvas group an empty tween of the same length stands in, so the completion step
    // still comes after HideDuration.
    platform::Tween fade = canvasGroup ? platform::FadeTo(*canvasGroup, 0, HideDuration)
                                       : platform::Tweens::Value(1, 0, HideDuration, {}).SetTarget(*this);
    fade.OnComplete([self] {
        if (self) self->OnHideAnimCompleted();
    });
    auto faded = platform::WaitForTween(fade);
    co_await faded;
}

void DizadFreeSpinsMultiplier::OnHideAnimCompleted() {
    gameObject().SetActive(false);
    // Forgetting the value lets the next chain show the same number again; otherwise Show would
    // take it as unchanged and return.
    _currentMultiplierValue.reset();
}

}  // namespace game
