/*
 * Reads the tutorial's reward and collects it through the shared REST helpers, both with the
 * token.
 */
#include "server/rest/GameTutorialWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

JSON_RECORD(GameTutorialRewardResponse, reward)

platform::Observable<GameTutorialRewardResponse> GameTutorialWS::GetTutorialRewards() {
    return rest::Get<GameTutorialRewardResponse>(RestUrl() + "/game-tutorial", rest::Token::Yes, RetryPolicy::NoLimitUnlessRefused(2));
}

platform::Observable<CollectRewardResponse> GameTutorialWS::CollectReward() {
    // The path is the one GetTutorialRewards reads; the HTTP method alone makes this call the
    // collection.
    return rest::Post<CollectRewardResponse>(RestUrl() + "/game-tutorial", std::string(), rest::Token::Yes,
                                             RetryPolicy::NoLimitUnlessRefused(2));
}

}  // namespace game
