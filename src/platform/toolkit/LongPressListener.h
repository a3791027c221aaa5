// Publishes a long press: the pointer held down on the object for holdSeconds of real time (unscaled,
// so the fast game speed does not shorten it), once per press. Put it on a button's object: a press
// counts only while the button there reacts (see Selectable); lifting the pointer, leaving the object
// or the button ceasing to react ends the hold. A button whose click should not also fire when a long
// press ends asks FiredOnLastPress from its click. Main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/PointerEvents.h"

namespace platform {

class LongPressListener : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
public:
    static constexpr double kDefaultHoldSeconds = 1.5;
    double holdSeconds = kDefaultHoldSeconds;

    Observable<Unit> OnLongPress() const { return onLongPress_.AsObservable(); }
    // From a press on a reacting button until the pointer is lifted or leaves.
    bool IsHolding() const { return holding_; }
    // Whether the latest press (held or ended) published a long press; reset by the next press.
    bool FiredOnLastPress() const { return fired_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override { holding_ = false; }

private:
    bool Reacts() const;

    Signal onLongPress_;
    bool holding_ = false;
    bool fired_ = false;
    double pressedAt_ = 0;
};

}  // namespace platform
