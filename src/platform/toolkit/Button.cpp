/*
 * Publishes a click only while the button is interactable.
 */
#include "platform/toolkit/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick_.OnNext(Unit{});
}

}  // namespace platform
