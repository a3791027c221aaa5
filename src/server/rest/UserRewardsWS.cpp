/*
 * Requests a free reward by its type and whether an advert coupon was used.
 */
#include "server/rest/UserRewardsWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

platform::Observable<User> UserRewardsWS::GetFreeUserReward(UserFreeRewardType rewardType, bool adSkippedWithCoupon) {
    RetryPolicy quiet = RetryPolicy::Attempts(1);
    // Set on a local policy, so the silence covers this call alone.
    quiet.onFailure = [](std::exception_ptr) {};
    return rest::Get<User>(RestUrl() + "/user-rewards/free/" + rest::PathValue(rewardType) +
                               "?useAdCoupon=" + rest::PathValue(adSkippedWithCoupon),
                           rest::Token::Yes, quiet);
}

}  // namespace game
