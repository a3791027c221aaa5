// A pressable button: a click publishes on onClick. A click is what the event system delivers when
// the pointer goes up over the button that took the press; a button that does not react (see
// Selectable) takes the touch and publishes nothing. Subclasses may extend the click by overriding
// OnPointerClick and calling the base.
#pragma once

#include "platform/rx/Subject.h"
#include "platform/toolkit/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    // One value per click, in subscription order; the button's own lifetime bounds none of them, so
    // subscribers tie theirs to their owner.
    Observable<Unit> onClick() const { return onClick_.AsObservable(); }

    void OnPointerClick(PointerEventData& data) override;

private:
    Signal onClick_;
};

}  // namespace platform
