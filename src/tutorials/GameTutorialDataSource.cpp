/*
 * Wraps the tutorial's reward requests as cold streams and keeps one flag, held by the engine's
 * service, that tells whether a claim is running.
 */
#include "tutorials/GameTutorialDataSource.h"

#include <memory>

#include "foundation/GameData.h"
#include "platform/engine/Engine.h"
#include "server/rest/RestClient.h"

namespace game {

GameTutorialDataSource& GameTutorialDataSource::current() {
    return platform::Engine::Current().Service<GameTutorialDataSource>();
}

bool GameTutorialDataSource::collectingReward() { return current()._collectingReward; }

platform::Observable<GameTutorialRewardResponse> GameTutorialDataSource::GetTutorialRewards() {
    return platform::Observable<GameTutorialRewardResponse>::Defer(
        [] { return RestClient::GameTutorialWS().GetTutorialRewards(); });
}

platform::Observable<CollectRewardResponse> GameTutorialDataSource::CollectTutorialReward() {
    return platform::Observable<CollectRewardResponse>::Defer([] { return RestClient::GameTutorialWS().CollectReward(); })
        .Do([](const CollectRewardResponse& answer) {
            // An answer without a level update, or with no user loaded, leaves the earlier prize
            // in place.
            if (answer.levelUpdate)
                if (const auto& user = GameData::User()) user->LastLevelUpReward = answer.levelUpdate;
        })
        .WhileRunning([] { current()._collectingReward = true; }, [] { current()._collectingReward = false; });
}

}  // namespace game
