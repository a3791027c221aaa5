// The daily login rewards: the calendar of the streak and the day's claim. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// One day of the ladder: its number and what it gives.
struct DailyReward {
    std::int32_t dayId = 0;
    Reward reward;
};
JSON_DECLARE(DailyReward);

// The ladder: how far the player has claimed, the day that can be claimed now (none: nothing today)
// and the days.
struct DailyRewardsResponse {
    std::int32_t daysClaimed = 0;
    std::optional<std::int32_t> claimableDayId;
    std::vector<DailyReward> dailyRewards;
};
JSON_DECLARE(DailyRewardsResponse);

// The answer to a claim: the day claimed and the claim (doubled when an advert was watched).
struct DailyRewardClaimResponse {
    std::int32_t claimedDayId = 0;
    CollectRewardResponse claimedRewards;
};
JSON_DECLARE(DailyRewardClaimResponse);

class DailyRewardsWS : public BaseWS {
public:
    // GET "/daily-rewards", 1 attempt.
    platform::Observable<DailyRewardsResponse> GetDailyRewardsData();
    // POST "/daily-rewards/claim?isAdReward={doubledRewards}&useAdCoupon={useAdCoupon}", 1 attempt.
    platform::Observable<DailyRewardClaimResponse> CollectReward(bool doubledRewards, bool useAdCoupon);
};

}  // namespace game
