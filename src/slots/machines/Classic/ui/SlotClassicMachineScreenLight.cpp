/*
 * Fades a lamp's picture through tweens, keeping the latest one so that it can be stopped before
 * the next begins.
 */
#include "slots/machines/Classic/ui/SlotClassicMachineScreenLight.h"

#include "platform/tween/UiTweens.h"

namespace game {

float SlotClassicMachineScreenLight::Alpha() const { return lightOnImage ? lightOnImage->color().a : 0; }

platform::Tween SlotClassicMachineScreenLight::ChangeLightState(float endAlpha, float duration) {
    // Killed first, so that two fades never write the same opacity. Without a picture an empty
    // tween is returned.
    _animation.Kill();
    if (!lightOnImage) return {};
    _animation = platform::FadeTo(*lightOnImage, endAlpha, duration).SetEase(platform::Ease::Linear);
    return _animation;
}

platform::Tween SlotClassicMachineScreenLight::FlashAnim(float duration) {
    _animation.Kill();
    if (!lightOnImage) return {};
    // Six legs at 0.1 s each take 0.6 s; an odd number would leave a lit lamp dark.
    _animation = platform::FadeTo(*lightOnImage, 0, duration)
                     .SetEase(platform::Ease::Linear)
                     .SetLoops(FlashLegs, platform::LoopType::Yoyo);
    return _animation;
}

}  // namespace game
