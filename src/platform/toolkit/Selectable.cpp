/*
 * Pointer events set or clear two flags, pressed and hovered, and then the state is worked out
 * afresh from them and stored as the visual state. Changing interactability alone does not refresh
 * the stored visual state; the next pointer event or explicit transition does.
 */
#include "platform/toolkit/Selectable.h"

#include "platform/toolkit/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order is the priority: a disabled control hides a press, and a press hides the hover.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    visualState_ = state;
    lastTransitionInstant_ = instant;
}

// Shows Normal without asking currentSelectionState, so even a control that cannot react gets it.
void Selectable::InstantClearState() {
    pressed_ = false;
    hovered_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
    ShowCurrentState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ShowCurrentState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ShowCurrentState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ShowCurrentState();
}

// Writes the state directly, so lastTransitionInstant_ keeps its earlier value.
void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    visualState_ = SelectionState::Normal;
}

}  // namespace platform
