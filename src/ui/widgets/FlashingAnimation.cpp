#include "ui/widgets/FlashingAnimation.h"

#include <algorithm>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void FlashingAnimation::SetAlpha(float alpha) {
    if (!image) return;
    auto color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void FlashingAnimation::StartAnimation(std::int32_t cycles, float cycleDuration) {
    if (IsFlashing() || !image) return;
    if (cycles <= 0 && cycles != Endless) return;
    _fadeOut.Kill();
    const double half = std::max(cycleDuration, MinimumCycleDuration) / 2.0;
    SetAlpha(StartAlpha());
    _flash = platform::FadeTo(*image, EndAlpha(), half)
                 .SetEase(platform::Ease::Linear)
                 .SetLoops(cycles == Endless ? -1 : 2 * cycles, platform::LoopType::Yoyo);
}

void FlashingAnimation::SmoothlyKillAnimation() {
    _flash.Kill();
    if (!image) return;
    _fadeOut.Kill();
    _fadeOut = platform::FadeTo(*image, StartAlpha(), smoothKillDuration).SetEase(platform::Ease::Linear);
}

void FlashingAnimation::OnDestroy() {
    _flash.Kill();
    _fadeOut.Kill();
}

}  // namespace game
