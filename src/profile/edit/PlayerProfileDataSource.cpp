/*
 * Passes each profile request straight to the user endpoint of RestClient and the nickname check
 * to NicknameRule, adding no state, caching or error handling, so failures reach the subscriber as
 * the endpoint reports them.
 */
#include "profile/edit/PlayerProfileDataSource.h"

#include "foundation/model/NicknameRule.h"
#include "server/rest/RestClient.h"

namespace game {

platform::Observable<UserExternalApiAccessTokenResponse> PlayerProfileDataSource::GetExternalApiToken() {
    return RestClient::User().GetExternalApiToken();
}

platform::Observable<User> PlayerProfileDataSource::UpdateUserProfile(const UserProfileUpdateRequest& request) {
    return RestClient::User().UpdateUserProfile(request);
}

bool PlayerProfileDataSource::ValidateNicknameInput(std::string_view value, std::size_t signsLimit) {
    return NicknameRule::IsValid(value, signsLimit);
}

}  // namespace game
