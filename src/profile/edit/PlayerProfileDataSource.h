// The profile requests of the signed-in player and the nickname rule. The single instance carries no
// state: its operations are static and reach the server through RestClient. The saved profile is
// published through the live player's ProfileDataChangedEvent by whoever merges the answer (the
// edit-profile window), so every open profile view redraws without reloading. Main thread only.
#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/Singleton.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/UserWs.h"

namespace game {

class PlayerProfileDataSource : public Singleton<PlayerProfileDataSource> {
public:
    // GET "/user/external-api/token", 2 attempts.
    static platform::Observable<UserExternalApiAccessTokenResponse> GetExternalApiToken();
    // POST "/user/profile" with the request, 1 attempt; one User.
    static platform::Observable<User> UpdateUserProfile(const UserProfileUpdateRequest& request);
    // The nickname rule (NicknameRule): not empty, at most signsLimit UTF-16 code units, words of
    // A-Z, digits and hyphens joined by single spaces; the length is checked before the pattern.
    static bool ValidateNicknameInput(std::string_view value, std::size_t signsLimit);
};

}  // namespace game
