/*
 * Builds the four calls of the random-reward event on the shared rest::Get and rest::Post helpers
 * and ties its two records to their JSON fields by name. Every address comes from Rewards, which
 * puts the common prefix before the call's own ending. The three POSTs send an empty string as
 * their text, so what the server is told travels in the path and, for the opening of the reward,
 * in the query.
 */
#include "server/rest/EventRandomRewardWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(EventRandomRewardState, isEventDay, dailyRewards, drawnReward, baseReward, rewardCollected, adReward,
            orderStatus, rewardIapPackage, orderReward)
JSON_RECORD(EventRandomRewardCollectRewardResponse, rewards, baseReward, claimInfo)

namespace {
// The ending is appended as it stands, so it must bring its own leading slash, as "/state" does.
std::string Rewards(const char* path) { return BaseWS::RestUrl() + "/events/random-reward/rewards" + path; }
}  // namespace

platform::Observable<EventRandomRewardState> EventRandomRewardWS::GetRewardState() {
    return rest::Get<EventRandomRewardState>(Rewards("/state"), rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<Reward> EventRandomRewardWS::DrawReward() {
    return rest::Post<Reward>(Rewards("/free/draw"), std::string(), rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<EventRandomRewardCollectRewardResponse> EventRandomRewardWS::CollectReward(bool doubledRewards,
                                                                                                bool useAdCoupon) {
    // The first flag goes out under another name, isAdReward. The query names belong to the
    // server's contract, so renaming the C++ parameters must leave these strings alone.
    return rest::Post<EventRandomRewardCollectRewardResponse>(
        Rewards("/free/open") + "?isAdReward=" + rest::PathValue(doubledRewards) +
            "&useAdCoupon=" + rest::PathValue(useAdCoupon),
        std::string(), rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<CreateOrderResponse> EventRandomRewardWS::PlaceOrderForAllDailyRewards() {
    return rest::Post<CreateOrderResponse>(Rewards("/remaining/place-order"), std::string(), rest::Token::Yes,
                                           RetryPolicy::None());
}

}  // namespace game
