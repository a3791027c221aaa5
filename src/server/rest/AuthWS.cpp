/*
 * Turns a provider login or a refresh token into a JSON post under the bare base address and hands
 * back the decoded tokens. Both calls go out without an access token, since they are what obtains
 * one.
 */
#include "server/rest/AuthWS.h"

#include "foundation/json/JsonRecord.h"
#include "server/rest/EndpointRecipe.h"

namespace game {

JSON_RECORD(AuthLoginRequest, authProvider, providerUserId, operatingSystem, authProviderToken, versionCode,
            firebaseMessagingToken)
JSON_RECORD(UserLoginResponse, user, accessToken, refreshToken, isBanned, bannedUntil, userAuthProviders,
            clubPermissions)
JSON_RECORD(RefreshTokenRequest, refreshToken)
JSON_RECORD(UserAuthAccessTokenResponse, accessToken)

platform::Observable<UserLoginResponse> AuthWS::Login(const AuthLoginRequest& loginRequest) {
    return rest::Post<UserLoginResponse>(BaseUrl() + "/auth/login", loginRequest, rest::Token::No,
                                         RetryPolicy::Attempts(1));
}

// The bare string is wrapped in a RefreshTokenRequest so that it travels as a JSON object's
// member.
platform::Observable<UserAuthAccessTokenResponse> AuthWS::RefreshAuthToken(const std::string& refreshToken) {
    return rest::Post<UserAuthAccessTokenResponse>(BaseUrl() + "/auth/token/refresh", RefreshTokenRequest{refreshToken},
                                                   rest::Token::No, RetryPolicy::Attempts(1));
}

}  // namespace game
