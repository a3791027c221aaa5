// The rate-us dialog's calls: the reward on offer for rating the game, and the rating itself, which
// the server answers with the claimed reward. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

struct AppRateRequest {
    std::int32_t note = 0;  // the stars chosen
};
JSON_DECLARE(AppRateRequest);

class AppRateWS : public BaseWS {
public:
    // GET "/app/rate/reward", 2 attempts.
    platform::Observable<Reward> GetAppRateReward();
    // POST "/app/rate", 1 attempt.
    platform::Observable<CollectRewardResponse> RateAppRequest(const AppRateRequest& appRateRequest);
};

}  // namespace game
