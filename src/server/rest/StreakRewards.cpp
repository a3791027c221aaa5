/*
 * Claims the two streak rewards, each by an empty POST to its own fixed address; neither address
 * nor body says whose reward it is, so both calls carry the access token.
 */
#include "server/rest/StreakRewards.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

platform::Observable<CollectRewardResponse> StreakRewards::CollectAdReward() {
    return rest::Post<CollectRewardResponse>(RestUrl() + "/streak-rewards/ad-reward/claim", std::string(),
                                             rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<CollectRewardResponse> StreakRewards::CollectPurchaseReward() {
    return rest::Post<CollectRewardResponse>(RestUrl() + "/streak-rewards/purchase-reward/claim", std::string(),
                                             rest::Token::Yes, RetryPolicy::Attempts(1));
}

}  // namespace game
