// A sliding on/off switch: a click flips it with a 0.3 s animation of its thumb and its on-state
// background; a click while that animation plays is ignored. Every state set is published, changed
// or not. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class Switch : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> activeImage;
    platform::Ref<platform::RectTransform> thumb;

    // Setting it only stores the value.
    bool IsActive = false;
    platform::Observable<bool> OnValueChanged() const { return _onValueChanged.AsObservable(); }

    void SwitchState(bool state, bool animate);
    void Animate();
    void SkipAnimation();
    platform::Tween ThumbAnim();
    platform::Tween BackgroundAnim();
    bool IsAnimating() const { return _animSequence.IsPlaying(); }

protected:
    void Start() override;

private:
    platform::Vector2 _activePos{70.5f, 0};
    platform::Vector2 _inactivePos{4.7f, 0};
    platform::Subject<bool> _onValueChanged;
    float _animationDuration = 0.3f;
    platform::Sequence _animSequence;
};

}  // namespace game
