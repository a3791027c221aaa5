#include "server/rest/UserStatsWS.h"

#include "foundation/json/JsonRecord.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(UserStatsResponse)

platform::Observable<UserStatsResponse> UserStatsWS::GetStats() {
    return rest::Get<UserStatsResponse>(RestUrl() + "/user-stats", rest::Token::Yes, RetryPolicy::Attempts(2));
}

platform::Observable<UserStatsResponse> UserStatsWS::GetUserStats(std::int64_t userId) {
    return rest::Get<UserStatsResponse>(RestUrl() + "/user-stats/users/" + rest::PathValue(userId), rest::Token::Yes,
                                        RetryPolicy::Attempts(2));
}

}  // namespace game
