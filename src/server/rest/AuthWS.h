// Sign-in and the session's token refresh. Both run before (or outside) a session, so they sit under
// the bare base address, not the REST root, and send the header set without a token. One attempt
// each; the session wraps the refresh in its own retries. The bodies hold credentials: nothing here
// logs a body. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/model/ClubMemberRoleResponse.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

enum class AuthProviderType { FACEBOOK = 0, APPLE_ID = 1, GOOGLE_PLAY_GAMES = 2, GUEST = 3 };
JSON_ENUM(AuthProviderType, FACEBOOK, APPLE_ID, GOOGLE_PLAY_GAMES, GUEST)

// What a sign-in provider vouched for; the guest flow sends the device id as both id and token.
struct AuthLoginRequest {
    AuthProviderType authProvider = AuthProviderType::GUEST;
    std::string providerUserId;
    std::string operatingSystem;
    std::string authProviderToken;
    std::int32_t versionCode = 0;
    // Null until the push service has delivered a token.
    std::optional<std::string> firebaseMessagingToken;
};
JSON_DECLARE(AuthLoginRequest);

struct UserLoginResponse {
    User user;
    std::string accessToken;
    std::string refreshToken;
    bool isBanned = false;
    std::optional<DateTime> bannedUntil;
    std::vector<AuthProviderType> userAuthProviders;
    std::optional<ClubMemberRoleResponse> clubPermissions;
};
JSON_DECLARE(UserLoginResponse);

struct RefreshTokenRequest {
    std::string refreshToken;
};
JSON_DECLARE(RefreshTokenRequest);

// The refresh renews only the access token; the session keeps the refresh token of its sign-in.
struct UserAuthAccessTokenResponse {
    std::string accessToken;
};
JSON_DECLARE(UserAuthAccessTokenResponse);

class AuthWS : public BaseWS {
public:
    // POST "/auth/login" under the base address, no token, one attempt.
    platform::Observable<UserLoginResponse> Login(const AuthLoginRequest& loginRequest);
    // POST "/auth/token/refresh" under the base address with {"refreshToken": ...}, no token, one attempt.
    platform::Observable<UserAuthAccessTokenResponse> RefreshAuthToken(const std::string& refreshToken);
};

}  // namespace game
