// Runs a callback for the frame loop: an exception it throws is logged as an exception and the frame
// goes on, as the engine does for every script callback.
#pragma once

#include <functional>

namespace platform {

// Logs the exception being handled, naming the callback that threw. Call only inside a catch block.
void LogCallbackException(const char* what);

template <class F>
void SafeCall(const char* what, F&& fn) {
    try {
        fn();
    } catch (...) {
        LogCallbackException(what);
    }
}

inline void SafeInvoke(const char* what, const std::function<void()>& fn) {
    if (fn) SafeCall(what, fn);
}

}  // namespace platform
