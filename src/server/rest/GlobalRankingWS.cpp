#include "server/rest/GlobalRankingWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(UserRankingStateForUserResponse)

platform::Observable<UserRankingStateForUserResponse> GlobalRankingWS::GetGlobalRankUsers(std::int32_t page) {
    return rest::Get<UserRankingStateForUserResponse>(RestUrl() + "/ranking/users?page=" + rest::PathValue(page),
                                                      rest::Token::Yes, RetryPolicy::NoLimit(3));
}

}  // namespace game
