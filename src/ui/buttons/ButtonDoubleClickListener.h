// Publishes a double click: two clicks of its button at most doubleClickDuration seconds of game time
// apart (the bound included). The click that completes a pair starts no new one; a slow second click
// becomes the first of a new pair. A listener that wakes while the first-game tutorial is available
// does nothing for its whole life. Put it on the button's object, after the button. A scene
// component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"

namespace game {

class ButtonDoubleClickListener : public platform::Component {
public:
    static constexpr float kDefaultDoubleClickDuration = 0.4f;
    float doubleClickDuration = kDefaultDoubleClickDuration;

    platform::Observable<platform::Unit> OnDoubleClick() const { return _onDoubleClickSubject.AsObservable(); }
    void OnButtonClick();

protected:
    void Awake() override;

private:
    platform::Ref<platform::Button> _button;
    double _lastClickTime = -1;
    platform::Signal _onDoubleClickSubject;
};

}  // namespace game
