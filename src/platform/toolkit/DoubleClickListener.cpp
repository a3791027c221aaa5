/*
 * Pairs accepted clicks by remembering the time of the first one.
 */
#include "platform/toolkit/DoubleClickListener.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Selectable.h"

namespace platform {

void DoubleClickListener::OnPointerClick(PointerEventData&) {
    auto selectable = GetComponent<Selectable>();
    if ((selectable && !selectable->IsInteractable()) || (suppressed && suppressed())) {
        pending_ = false;
        return;
    }
    const double now = Time::unscaledTime();
    if (pending_ && now - firstClickAt_ <= maxIntervalSeconds) {
        pending_ = false;
        onDoubleClick_.OnNext(Unit{});
        return;
    }
    // A click that comes too late becomes a new first click: at a 0.4 s limit, clicks at 0, 0.5
    // and 0.8 s pair the last two.
    pending_ = true;
    firstClickAt_ = now;
}

}  // namespace platform
