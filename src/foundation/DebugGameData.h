// The last provider sign-in (account id, provider token, provider name), for the developer overlay of
// development builds. Every sign-in flow replaces Auth once its provider succeeds; the guest flow puts
// the device id in both Id and Token. "?" until then. Main thread only.
#pragma once

#include <string>

namespace game {

struct DebugAuthData {
    std::string Id = "?";
    std::string Token = "?";
    std::string Provider = "?";
};

class DebugGameData {
public:
    DebugGameData() = delete;

    using AuthData = DebugAuthData;
    static inline AuthData Auth;
};

}  // namespace game
