/*
 * Turns pointer events into a long press: the handlers only set flags, and the frame update adds
 * up the time and publishes. The count runs while the pointer is held inside and the press has not
 * fired yet.
 */
#include "ui/buttons/ButtonLongPressListener.h"

#include "platform/engine/Engine.h"

namespace game {

void ButtonLongPressListener::OnPointerDown(platform::PointerEventData&) {
    IsHolding = true;
    _isInArea = true;
}

void ButtonLongPressListener::OnPointerUp(platform::PointerEventData&) {
    _longClickInvoked = false;
    _isInArea = false;
    IsHolding = false;
    _elapsedTime = 0;
}

void ButtonLongPressListener::OnPointerExit(platform::PointerEventData&) {
    _isInArea = false;
    IsHolding = false;
}

// No frame updates reach a disabled listener, so the press is dropped here; otherwise its old time
// would carry on after re-enabling.
void ButtonLongPressListener::OnDisable() {
    _longClickInvoked = false;
    _isInArea = false;
    IsHolding = false;
    _elapsedTime = 0;
}

void ButtonLongPressListener::DetectLongClick() {
    if (!IsHolding || _longClickInvoked || !_isInArea) return;
    _elapsedTime += platform::Time::deltaTime();
    // With a holdDuration of 1.5 and frames of 0.5 s, the third frame fires.
    if (_elapsedTime < holdDuration) return;
    _longClickInvoked = true;
    _elapsedTime = 0;
    if (!_button || _button->IsInteractable()) _onLongPressSubject.OnNext(platform::Unit{});
}

}  // namespace game
