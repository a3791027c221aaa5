#include "platform/toolkit/LongPressListener.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Selectable.h"

namespace platform {

bool LongPressListener::Reacts() const {
    auto selectable = GetComponent<Selectable>();
    return !selectable || selectable->IsInteractable();
}

void LongPressListener::OnPointerDown(PointerEventData&) {
    fired_ = false;
    holding_ = Reacts();
    pressedAt_ = Time::unscaledTime();
}

void LongPressListener::OnPointerUp(PointerEventData&) { holding_ = false; }

void LongPressListener::OnPointerExit(PointerEventData&) { holding_ = false; }

void LongPressListener::Update() {
    if (!holding_ || fired_) return;
    if (!Reacts()) {
        holding_ = false;
        return;
    }
    if (Time::unscaledTime() - pressedAt_ < holdSeconds) return;
    fired_ = true;
    onLongPress_.OnNext(Unit{});
}

}  // namespace platform
