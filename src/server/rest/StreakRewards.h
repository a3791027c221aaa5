// The advert and purchase streak rewards; each claim answers with the common reward answer. Main
// thread only.
#pragma once

#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

class StreakRewards : public BaseWS {
public:
    // POST "/streak-rewards/ad-reward/claim", 1 attempt.
    platform::Observable<CollectRewardResponse> CollectAdReward();
    // POST "/streak-rewards/purchase-reward/claim", 1 attempt.
    platform::Observable<CollectRewardResponse> CollectPurchaseReward();
};

}  // namespace game
