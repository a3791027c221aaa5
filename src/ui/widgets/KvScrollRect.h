// The toolkit's scroll view plus one event: the vertical scroll reached its end (normalised 0, the
// bottom, within 0.02). It fires once on arrival and is re-armed only once the view has been scrolled
// back above 0.02, so bouncing at the bottom does not fire again. Main thread only.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/ScrollRect.h"

namespace game {

class KvScrollRect : public platform::ScrollRect {
public:
    static constexpr float kEndThreshold = 0.02f;

    platform::Observable<platform::Unit> OnVerticalScrollReachedEnd() const {
        return _onVerticalScrollReachedEnd.AsObservable();
    }

protected:
    void Awake() override;

private:
    void OnValueChanged(platform::Vector2 position);

    platform::Signal _onVerticalScrollReachedEnd;
    bool _callbackAvailable = true;
};

}  // namespace game
