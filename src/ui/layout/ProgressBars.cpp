/*
 * Animates two kinds of progress bar with tweens. FillingProgressBar remembers its latest fill in
 * _currentTween, which starting a new fill, killing it or the tween's own kill callback clears, so
 * IsAnimating reports on that fill alone. SlicedImageProgressBar keeps no tween; it widens the
 * mask, which Start has first anchored to the left and closed.
 */
#include "ui/layout/ProgressBars.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

platform::Tween FillingProgressBar::UpdateProgressSmoothly(float target) {
    KillAnimation();
    if (!progressBar) return {};
    auto self = RefAs<FillingProgressBar>();
    auto tween = platform::FillTo(*progressBar, target, progressUpdateAnimDuration);
    if (progressUpdateAnimationEase) tween.SetEase(*progressUpdateAnimationEase);
    std::weak_ptr<platform::detail::TweenCore> core = tween.core();  // the tween must not hold itself
    // A replaced tween may report its kill late; comparing the cores keeps it from clearing its
    // successor.
    tween.OnKill([self, core] {
        if (self && self->_currentTween.core() == core.lock()) self->_currentTween = {};
    });
    _currentTween = tween;
    return tween;
}

void FillingProgressBar::KillAnimation() {
    // The field is emptied before the kill, so the kill callback finds a different core there and
    // leaves the field alone.
    auto running = _currentTween;
    _currentTween = {};
    running.Kill();
}

void FillingProgressBar::SetProgressBarAlpha(float alpha) {
    if (progressBar) progressBar->SetColor(progressBar->color().WithAlpha(alpha));
}

void SlicedImageProgressBar::SetMiddleLeftAnchors(platform::RectTransform& rect) {
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
}

void SlicedImageProgressBar::ConfigureMask() {
    if (!mask) return;
    SetMiddleLeftAnchors(*mask);
    // Both anchors share one point, so the size delta is the mask's actual size and a width of 0
    // hides the picture.
    mask->SetSizeDelta({0, mask->sizeDelta().y});
}

void SlicedImageProgressBar::ConfigureProgress() {
    if (progress) SetMiddleLeftAnchors(*progress);
}

platform::Tween SlicedImageProgressBar::FillProgressAmount(float progressAmount, float duration) {
    if (!mask) return {};
    auto& target = *mask;
    // A root 400 wide at 0.25 gives a mask 100 wide, with its height kept. Without a root the
    // width is 0, so the mask closes.
    const platform::Vector2 end{RootWidth() * progressAmount, target.sizeDelta().y};
    return platform::Tweens::To<platform::Vector2>([&target] { return target.sizeDelta(); },
                                                   [&target](const platform::Vector2& v) { target.SetSizeDelta(v); },
                                                   end, duration)
        .SetTarget(target);
}

}  // namespace game
