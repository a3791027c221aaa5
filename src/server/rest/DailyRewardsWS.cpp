/*
 * Reads the daily reward ladder and claims a day from it; the address is formed at the call, the
 * request sent on each subscription.
 */
#include "server/rest/DailyRewardsWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(DailyReward, dayId, reward)
JSON_RECORD(DailyRewardsResponse, daysClaimed, claimableDayId, dailyRewards)
JSON_RECORD(DailyRewardClaimResponse, claimedDayId, claimedRewards)

platform::Observable<DailyRewardsResponse> DailyRewardsWS::GetDailyRewardsData() {
    return rest::Get<DailyRewardsResponse>(RestUrl() + "/daily-rewards", rest::Token::Yes, RetryPolicy::Attempts(1));
}

// The request names no day, so the caller learns which one was claimed from claimedDayId in the
// reply. Subscribing twice posts the claim twice.
platform::Observable<DailyRewardClaimResponse> DailyRewardsWS::CollectReward(bool doubledRewards, bool useAdCoupon) {
    return rest::Post<DailyRewardClaimResponse>(RestUrl() + "/daily-rewards/claim?isAdReward=" +
                                                    rest::PathValue(doubledRewards) +
                                                    "&useAdCoupon=" + rest::PathValue(useAdCoupon),
                                                std::string(), rest::Token::Yes, RetryPolicy::Attempts(1));
}

}  // namespace game
