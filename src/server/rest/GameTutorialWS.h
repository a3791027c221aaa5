// The first-game tutorial's reward: what it offers and its collection, on one path. Both retry
// without limit every 2 s, except after a refusal for good (a 4xx other than 408 and 429), which
// fails the call: the tutorial then ends without its reward instead of waiting for ever. Main
// thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// What the tutorial's completion brings; the client only checks it is there before it claims.
struct GameTutorialRewardResponse {
    Reward reward;
};
JSON_DECLARE(GameTutorialRewardResponse);

class GameTutorialWS : public BaseWS {
public:
    // GET "/game-tutorial", no limit unless refused, 2 s.
    platform::Observable<GameTutorialRewardResponse> GetTutorialRewards();
    // POST "/game-tutorial", no limit unless refused, 2 s.
    platform::Observable<CollectRewardResponse> CollectReward();
};

}  // namespace game
