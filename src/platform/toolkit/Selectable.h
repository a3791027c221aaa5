// The base of controls a player can press (buttons now; toggles and sliders later). It keeps the
// visual state the pointer puts it in and decides whether it reacts: only when it is interactable,
// active and enabled, and every canvas group above it allows interaction. A control that does not
// react still receives the touch, so it still blocks what lies below it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/PointerEvents.h"

namespace platform {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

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

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    // Forgets the press and hover; a subclass that overrides it calls this one.
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace platform
