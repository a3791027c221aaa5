// The game tutorial's two server calls: the completion reward on offer, and its claim. A claim is
// "collecting" from its subscription until it is answered, fails or is cancelled; every claim answer
// stores its level update as the player's last level-up prize before the caller sees it. The state
// is an engine service, so it lasts while the app runs. Main thread only.
#pragma once

#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "server/rest/GameTutorialWS.h"

namespace platform {
class Engine;
}

namespace game {

class GameTutorialDataSource {
public:
    explicit GameTutorialDataSource(platform::Engine&) {}

    // Cold: each subscription asks anew.
    static platform::Observable<GameTutorialRewardResponse> GetTutorialRewards();
    static platform::Observable<CollectRewardResponse> CollectTutorialReward();
    static bool collectingReward();

private:
    static GameTutorialDataSource& current();
    bool _collectingReward = false;
};

}  // namespace game
