/*
 * Keeps an on/off value and draws it with a thumb position and the opacity of the on-state image.
 * Clicks and code both go through SwitchState, which stores the value, then animates or jumps to
 * the matching look, then publishes. Subscribers therefore hear of a change when the animation
 * starts, not when it ends.
 */
#include "ui/buttons/Switch.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

void Switch::Start() {
    if (!button) return;
    auto self = RefAs<Switch>();
    button->onClick()
        .Subscribe([self](Unit) {
            if (!self || self->_animSequence.IsPlaying()) return;
            self->SwitchState(!self->IsActive, true);
        })
        .AddTo(*this);
}

void Switch::SwitchState(bool state, bool animate) {
    // Stored first, because both the animated and the immediate path read IsActive to pick their
    // targets.
    IsActive = state;
    if (animate)
        Animate();
    else
        SkipAnimation();
    _onValueChanged.OnNext(state);
}

Tween Switch::ThumbAnim() {
    if (!thumb) return {};
    return MoveAnchoredTo(*thumb, IsActive ? _activePos : _inactivePos, _animationDuration);
}

Tween Switch::BackgroundAnim() {
    if (!activeImage) return {};
    return FadeTo(*activeImage, IsActive ? 1.0f : 0.0f, _animationDuration);
}

void Switch::Animate() {
    auto sequence = Tweens::NewSequence();
    if (auto t = ThumbAnim()) sequence.Join(t);
    if (auto t = BackgroundAnim()) sequence.Join(t);
    // With neither thumb nor image the sequence would be empty; padding it to the full 0.3 s keeps
    // the time during which clicks are ignored the same.
    if (sequence.Duration() < _animationDuration) sequence.AppendInterval(_animationDuration - sequence.Duration());
    _animSequence = sequence.SetEase(Tweens::defaultEase()).SetTarget(*this);
}

void Switch::SkipAnimation() {
    if (thumb) thumb->SetAnchoredPosition(IsActive ? _activePos : _inactivePos);
    if (activeImage) activeImage->SetColor(Color::white().WithAlpha(IsActive ? 1.0f : 0.0f));
}

}  // namespace game
