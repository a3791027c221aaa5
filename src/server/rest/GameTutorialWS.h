// The first-game tutorial's reward: what it offers and its collection, on one path. Both retry
// without limit every 2 s. Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The reward's members are the tutorial feature's; until it adds them an answer is only checked to
// be a JSON object.
struct GameTutorialRewardResponse {};
JSON_DECLARE(GameTutorialRewardResponse);

class GameTutorialWS : public BaseWS {
public:
    // GET "/game-tutorial", no limit, 2 s.
    platform::Observable<GameTutorialRewardResponse> GetTutorialRewards();
    // POST "/game-tutorial", no limit, 2 s.
    platform::Observable<CollectRewardResponse> CollectReward();
};

}  // namespace game
