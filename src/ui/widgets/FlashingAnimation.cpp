/*
 * Drives the picture's opacity with two tweens, the looping _flash and the one-way _fadeOut. They
 * write the same value, so each path that starts one first makes sure the other is stopped. A
 * start during a fade-out cancels the fade and begins again from the start value.
 */
#include "ui/widgets/FlashingAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void FlashingAnimation::SetAlpha(float alpha) {
    if (!image) return;
    auto color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void FlashingAnimation::OnEnable() {
    if (startAnimationOnEnable) StartAnimation(Endless, animationCycleDuration);
}

void FlashingAnimation::OnDisable() {
    if (killAnimationOnDisable) KillAnimation();
}

void FlashingAnimation::StartAnimation(std::int32_t cycles, float cycleDuration) {
    if (IsFlashing() || !image) return;
    if (cycles <= 0 && cycles != Endless) return;
    _fadeOut.Kill();
    _cycleDuration = std::max(cycleDuration, MinimumCycleDuration);
    SetAlpha(GetStartAlphaValue());
    // One loop is half a cycle, so 3 cycles become 6 yoyo loops and the light ends back at its
    // start value.
    _flash = platform::FadeTo(*image, GetEndAlphaValue(), _cycleDuration / 2.0)
                 .SetEase(ease)
                 .SetLoops(cycles == Endless ? -1 : 2 * cycles, platform::LoopType::Yoyo);
}

platform::Tween FlashingAnimation::SmoothlyKillAnimation() {
    _flash.Kill();
    _fadeOut.Kill();
    if (!image) return {};
    const float start = GetStartAlphaValue();
    // At opacity 0.5 with a 2 s cycle and a start value of 0, the fade lasts 0.5 s.
    double duration = CurrentAlphaValue() * (_cycleDuration / 2.0);
    if (!(start >= 0 && start < 0.01f)) duration /= start;
    // Written as a negation so that NaN also takes the immediate path.
    if (!(duration > 0) || !std::isfinite(duration)) {
        SetAlpha(start);
        return {};
    }
    _fadeOut = platform::FadeTo(*image, start, duration).SetEase(ease);
    return _fadeOut;
}

void FlashingAnimation::KillAnimation() {
    _flash.Kill();
    _fadeOut.Kill();
    SetAlpha(GetStartAlphaValue());
}

void FlashingAnimation::OnDestroy() {
    _flash.Kill();
    _fadeOut.Kill();
}

}  // namespace game
