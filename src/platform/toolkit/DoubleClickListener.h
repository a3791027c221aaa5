// Publishes a double click: two clicks on the object within maxIntervalSeconds of real time (unscaled).
// Put it on a button's object: clicks count only while the button there reacts (see Selectable) and
// while `suppressed` (when set) says no. The click that completes a pair starts no new pair. Main
// thread.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/PointerEvents.h"

namespace platform {

class DoubleClickListener : public Component, public IPointerClickHandler {
public:
    static constexpr double kDefaultMaxIntervalSeconds = 0.4;
    double maxIntervalSeconds = kDefaultMaxIntervalSeconds;
    // While it returns true, clicks are ignored (and forget a pending first click).
    std::function<bool()> suppressed;

    Observable<Unit> OnDoubleClick() const { return onDoubleClick_.AsObservable(); }

    void OnPointerClick(PointerEventData& data) override;

private:
    Signal onDoubleClick_;
    bool pending_ = false;
    double firstClickAt_ = 0;
};

}  // namespace platform
