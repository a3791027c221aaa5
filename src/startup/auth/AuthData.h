// The signed-in session's token pair as the game server handed it out: a short-lived access token
// (the bearer token of every authorised request) and the refresh token that buys new ones. Made by
// sign-in from the login answer and by every successful refresh. Neither token is ever logged.
#pragma once

#include <string>

namespace game {

struct AuthData {
    std::string AccessToken;
    std::string RefreshToken;
};

}  // namespace game
