// Claims the small gifts that go by kind rather than by reward id (the store's free coins, the
// coins or experience boost for a watched advert), one at a time: the answer, the whole updated
// player, is merged into the signed-in player before the caller hears of it. A claim asked while one
// runs is dropped: its stream stays silent. The one instance of the scene (Singleton); main thread.
#pragma once

#include "foundation/Singleton.h"
#include "foundation/model/User.h"
#include "platform/rx/Observable.h"
#include "server/rest/UserRewardsWS.h"

namespace game {

struct UserRewardResult {
    UserRewardResult(UserFreeRewardType rewardType, User user) : rewardType(rewardType), user(std::move(user)) {}

    UserFreeRewardType rewardType;
    User user;
};

class UserRewardsDataSource : public Singleton<UserRewardsDataSource> {
public:
    // Cold: subscribing starts the claim. Publishes one result (never completes) or the failure,
    // logged first. A failure of the caller's handler is logged and goes no further.
    static platform::Observable<UserRewardResult> RedeemFreeReward(UserFreeRewardType rewardType,
                                                                  bool adSkippedWithCoupon);
    // A claim is on its way.
    static bool RedeemingReward();

private:
    platform::Disposable Redeem(UserFreeRewardType rewardType, bool adSkippedWithCoupon,
                                const platform::Observer<UserRewardResult>& observer);

    bool _redeemingReward = false;
};

}  // namespace game
