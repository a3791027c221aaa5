// The random-reward event: its state, the free draw, opening the drawn reward, and the order for the
// day's remaining rewards. None of them retries or logs. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StoreWS.h"

namespace game {

// The day's state of the event: the grid of the day's rewards (empty: only the drawn one is shown),
// the drawn reward and the element of the grid it came from, whether it was opened, and the order for
// the remaining rewards with its in-app package and what it grants. adReward is carried, not read.
struct EventRandomRewardState {
    bool isEventDay = false;
    std::vector<Reward> dailyRewards;
    std::optional<Reward> drawnReward;
    std::optional<Reward> baseReward;
    bool rewardCollected = false;
    bool adReward = false;
    std::optional<StoreOrderStatusResponse> orderStatus;
    std::string rewardIapPackage;
    std::optional<Reward> orderReward;
};
JSON_DECLARE(EventRandomRewardState);

// The answer to the opened reward: the day's grid, the drawn element of it and the claim (doubled
// when an advert was watched).
struct EventRandomRewardCollectRewardResponse {
    std::vector<Reward> rewards;
    std::optional<Reward> baseReward;
    CollectRewardResponse claimInfo;
};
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
