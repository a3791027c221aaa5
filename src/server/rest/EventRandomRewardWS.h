// The random-reward event: its state, the free draw, opening the drawn reward, and the order for the
// day's remaining rewards. None of them retries or logs. Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StoreWS.h"

namespace game {

// The event's records. Their members are the event feature's; until it adds them an answer is only
// checked to be a JSON object.
struct EventRandomRewardState {};
JSON_DECLARE(EventRandomRewardState);
struct EventRandomRewardCollectRewardResponse {};
JSON_DECLARE(EventRandomRewardCollectRewardResponse);

class EventRandomRewardWS : public BaseWS {
public:
    // GET "/events/random-reward/rewards/state", no policy.
    platform::Observable<EventRandomRewardState> GetRewardState();
    // POST "/events/random-reward/rewards/free/draw", no policy.
    platform::Observable<Reward> DrawReward();
    // POST "/events/random-reward/rewards/free/open?isAdReward={doubledRewards}&useAdCoupon={useAdCoupon}",
    // no policy.
    platform::Observable<EventRandomRewardCollectRewardResponse> CollectReward(bool doubledRewards, bool useAdCoupon);
    // POST "/events/random-reward/rewards/remaining/place-order", no policy.
    platform::Observable<CreateOrderResponse> PlaceOrderForAllDailyRewards();
};

}  // namespace game
