// A button whose inner part slides down while it is held and back up when released, at a speed that
// makes a full travel last clickAnimationDuration (a move from half-way takes half of it). Only while
// the button's interactable setting is on. Put it on the button's own object, where the presses
// arrive. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PointerEvents.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class SlidingButton : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler {
public:
    // Editor values; the travel must be positive.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::RectTransform> buttonSlidingPart;
    float buttonClickTranslationValue = 10;
    float clickAnimationDuration = 0.07f;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    // How long a move from where the part is now to targetY takes.
    double CalculateClickAnimationTime(float targetY) const;

protected:
    void Start() override;
    void OnDestroy() override { _buttonClickTween.Kill(); }

private:
    void SlideTo(float y);

    platform::Tween _buttonClickTween;
    float _originalButtonTopAnchorYPos = 0;
    bool _started = false;
};

}  // namespace game
