// The free user rewards: redeeming one grants it and answers with the whole updated player. A failure
// is not logged here: the free-reward window tells the player itself. Main thread only.
#pragma once

#include "foundation/json/JsonEnum.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

enum class UserFreeRewardType { STORE_COINS_PRIZE = 0, RATE_APP_COINS_PRIZE = 1, USER_EXP_BOOST = 2, STORE_COINS_PRIZE_AD = 3 };
JSON_ENUM(UserFreeRewardType, STORE_COINS_PRIZE, RATE_APP_COINS_PRIZE, USER_EXP_BOOST, STORE_COINS_PRIZE_AD)

class UserRewardsWS : public BaseWS {
public:
    // GET "/user-rewards/free/{rewardType}?useAdCoupon={adSkippedWithCoupon}", 1 attempt whose
    // failure is passed on unlogged.
    platform::Observable<User> GetFreeUserReward(UserFreeRewardType rewardType, bool adSkippedWithCoupon);
};

}  // namespace game
