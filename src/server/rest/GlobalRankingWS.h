// The global player ranking, page by page. Retries without limit every 3 s. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The ranking's members are the ranking feature's; until it adds them an answer is only checked to
// be a JSON object.
struct UserRankingStateForUserResponse {};
JSON_DECLARE(UserRankingStateForUserResponse);

class GlobalRankingWS : public BaseWS {
public:
    // GET "/ranking/users?page={page}", no limit, 3 s.
    platform::Observable<UserRankingStateForUserResponse> GetGlobalRankUsers(std::int32_t page);
};

}  // namespace game
