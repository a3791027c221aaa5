// Publishes a long press: the pointer held down on its button's object for holdDuration seconds of
// game time, counted frame by frame, once per press however long it is held. Leaving the button ends
// the count for that press (coming back does not resume it); lifting the pointer resets everything.
// A press that reaches the threshold while the button does not react publishes nothing and cannot
// fire later in the same press. Put it on the button's own object. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/PointerEvents.h"
#include "platform/toolkit/Selectable.h"

namespace game {

class ButtonLongPressListener : public platform::Component,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler,
                                public platform::IPointerExitHandler {
public:
    static constexpr float kDefaultHoldDuration = 1.5f;
    float holdDuration = kDefaultHoldDuration;

    platform::Observable<platform::Unit> OnLongPress() const { return _onLongPressSubject.AsObservable(); }
    // The button is held down; features that step a value while it is held read it every frame.
    bool IsHolding = false;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;

protected:
    void Awake() override { _button = GetComponent<platform::Selectable>(); }
    void Update() override { DetectLongClick(); }
    void OnDisable() override;

private:
    void DetectLongClick();

    platform::Ref<platform::Selectable> _button;
    bool _longClickInvoked = false;
    bool _isInArea = false;
    double _elapsedTime = 0;
    platform::Signal _onLongPressSubject;
};

}  // namespace game
