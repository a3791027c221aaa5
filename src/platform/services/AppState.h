// The running application as the platform reports it: which kind of platform it runs on and whether it
// has the input focus. An engine service; the host (the client program, or a test) sets both, and
// game code reads the kind and listens for focus changes. The desktop reports Desktop and starts
// focused. Main thread only.
#pragma once

#include "platform/rx/Subject.h"

namespace platform {

class Engine;

enum class RuntimePlatform { Android, IPhonePlayer, Editor, Desktop };

class AppState {
public:
    explicit AppState(Engine&) {}

    RuntimePlatform platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

    bool isFocused() const { return focused_; }
    // True when the game gains the focus, false when it loses it; only changes are published, at the
    // moment the host reports them.
    Observable<bool> focusChanged() const { return focusChanged_.AsObservable(); }
    void SetFocus(bool focused);

private:
    RuntimePlatform platform_ = RuntimePlatform::Desktop;
    bool focused_ = true;
    Subject<bool> focusChanged_;
};

}  // namespace platform
