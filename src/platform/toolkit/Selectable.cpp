#include "platform/toolkit/Selectable.h"

#include "platform/toolkit/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace platform
