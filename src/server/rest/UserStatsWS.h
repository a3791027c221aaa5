// The player statistics of the profile window: the signed-in player's own and another player's.
// Both carry the access token and try twice, the second attempt at once. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The statistics sections are the profile feature's; until it adds them an answer is only checked
// to be a JSON object.
struct UserStatsResponse {};
JSON_DECLARE(UserStatsResponse);

class UserStatsWS : public BaseWS {
public:
    // GET "/user-stats", 2 attempts.
    platform::Observable<UserStatsResponse> GetStats();
    // GET "/user-stats/users/{userId}", 2 attempts.
    platform::Observable<UserStatsResponse> GetUserStats(std::int64_t userId);
};

}  // namespace game
