/*
 * Shows, punches and fades the free-spins multiplier badge. The object's active flag is the shown
 * state, and the last punch tween is kept so that Hide can let it finish before fading.
 */
#include "slots/machines/Duduzuv/ui/PiratesFreeSpinsMultiplierEffect.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"

namespace game {

void PiratesFreeSpinsMultiplierEffect::Show(std::int32_t multiplierValue) {
    if (!IsShown()) {
        gameObject().SetActive(true);
        // An earlier fade left the opacity at 0, so it is restored on coming up.
        if (canvasGroup) canvasGroup->SetAlpha(1);
    }
    if (multiplierImage && bonusGameConfiguration)
        multiplierImage->SetSprite(bonusGameConfiguration->GetMultiplierConfigByValue(multiplierValue).MultiplierImage());
    if (multiplierText) multiplierText->SetText("x" + std::to_string(multiplierValue));
}

void PiratesFreeSpinsMultiplierEffect::ShowHitAnimation() {
    if (lineHitAnimation) _lastHitTween = lineHitAnimation->Play();
    if (coinsParticles) coinsParticles->Play();
}

platform::Routine PiratesFreeSpinsMultiplierEffect::Hide() {
    if (!IsShown()) co_return;
    // The badge may be destroyed while the routine waits, so this reference is tested before
    // members are used again.
    const auto self = RefAs<PiratesFreeSpinsMultiplierEffect>();
    if (_lastHitTween.IsActive()) {
        auto punched = platform::WaitForTween(_lastHitTween);
        co_await punched;
        if (!self) co_return;
    }
    auto faded = platform::WaitForTween(HideAnim());
    co_await faded;
}

platform::Tween PiratesFreeSpinsMultiplierEffect::HideAnim() {
    const auto self = RefAs<PiratesFreeSpinsMultiplierEffect>();
    // Without a canvas group a plain value tween stands in as a 0.5 s timer, so the deactivation
    // on completion still happens.
    platform::Tween fade = canvasGroup ? platform::FadeTo(*canvasGroup, 0, HideDuration)
                                       : platform::Tweens::Value(1, 0, HideDuration, {}).SetTarget(*this);
    fade.OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
    return fade;
}

}  // namespace game
