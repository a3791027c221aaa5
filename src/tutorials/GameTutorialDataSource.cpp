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
    return platform::Observable<CollectRewardResponse>::Create([](const platform::Observer<CollectRewardResponse>& observer) {
        current()._collectingReward = true;
        auto ended = std::make_shared<bool>(false);
        auto end = [ended] {
            if (*ended) return;
            *ended = true;
            current()._collectingReward = false;
        };
        auto subscription = RestClient::GameTutorialWS().CollectReward().Subscribe(
            [observer](const CollectRewardResponse& answer) {
                if (answer.levelUpdate)
                    if (const auto& user = GameData::User()) user->LastLevelUpReward = answer.levelUpdate;
                observer.OnNext(answer);
            },
            [observer, end](std::exception_ptr error) {
                end();
                observer.OnError(error);
            },
            [observer, end] {
                end();
                observer.OnCompleted();
            });
        return platform::Disposable([subscription, end] {
            subscription.Dispose();
            end();
        });
    });
}

}  // namespace game
