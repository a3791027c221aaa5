// The signed-in session's access token, as every layer reads it: the REST header set at every
// attempt, a websocket when it is built, the push topics to tell whether a player is signed in.
// The session (sign-in and token refresh) writes it; nothing else does. Main thread only.
#pragma once

#include <optional>
#include <string>

namespace game {

class AccessToken {
public:
    // The current token, or nothing before sign-in and after the session is cleared.
    static const std::optional<std::string>& Current();
    static void Set(std::optional<std::string> token);
    static void Clear() { Set(std::nullopt); }
};

}  // namespace game
