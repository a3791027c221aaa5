// The daily login rewards: the calendar of the streak and the day's claim. Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The daily rewards' records. Their members are the daily-rewards feature's; until it adds them an
// answer is only checked to be a JSON object.
struct DailyRewardsResponse {};
JSON_DECLARE(DailyRewardsResponse);
struct DailyRewardClaimResponse {};
JSON_DECLARE(DailyRewardClaimResponse);

class DailyRewardsWS : public BaseWS {
public:
    // GET "/daily-rewards", 1 attempt.
    platform::Observable<DailyRewardsResponse> GetDailyRewardsData();
    // POST "/daily-rewards/claim?isAdReward={doubledRewards}&useAdCoupon={useAdCoupon}", 1 attempt.
    platform::Observable<DailyRewardClaimResponse> CollectReward(bool doubledRewards, bool useAdCoupon);
};

}  // namespace game
