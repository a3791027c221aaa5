/*
 * Builds the two calls of the rate-us dialog under the REST root, both with the access token: a
 * reward lookup tried twice and the rating post tried once.
 */
#include "server/rest/AppRateWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

JSON_RECORD(AppRateRequest, note)

platform::Observable<Reward> AppRateWS::GetAppRateReward() {
    return rest::Get<Reward>(RestUrl() + "/app/rate/reward", rest::Token::Yes, RetryPolicy::Attempts(2));
}

platform::Observable<CollectRewardResponse> AppRateWS::RateAppRequest(const AppRateRequest& appRateRequest) {
    return rest::Post<CollectRewardResponse>(RestUrl() + "/app/rate", appRateRequest, rest::Token::Yes,
                                             RetryPolicy::Attempts(1));
}

}  // namespace game
