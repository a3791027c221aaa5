// The base of controls a player can press (buttons now; toggles and sliders later). It keeps the
// visual state the pointer puts it in and decides whether it reacts: only when it is interactable,
// active and enabled, and every canvas group above it allows interaction. A control that does not
// react still receives the touch, so it still blocks what lies below it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/PointerEvents.h"

namespace platform {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// How the control shows its state: not at all, or by tinting its target graphic.
enum class Transition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Whether it reacts now (see above).
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition value) { transition_ = value; }
    // The state the control last showed, and whether it changed to it at once (no fade). Pointer
    // events move it animated; DoStateTransition and InstantClearState move it as asked.
    SelectionState visualState() const { return visualState_; }
    bool lastTransitionInstant() const { return lastTransitionInstant_; }
    void DoStateTransition(SelectionState state, bool instant);
    // Forgets the press and hover and shows the normal look at once.
    void InstantClearState();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    // Forgets the press and hover; a subclass that overrides it calls this one.
    void OnDisable() override;

private:
    void ShowCurrentState() { DoStateTransition(currentSelectionState(), false); }

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    SelectionState visualState_ = SelectionState::Normal;
    bool lastTransitionInstant_ = false;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace platform
