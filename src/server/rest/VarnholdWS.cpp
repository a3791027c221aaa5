/*
 * Links the partner account, reads the event's state and claims quest rewards, each as a separate
 * request that keeps nothing locally. Linking and reading use the same path and differ only in the
 * HTTP method.
 */
#include "server/rest/VarnholdWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(VarnholdIntegrationRequest, vToken)
JSON_RECORD(VarnholdZrvQuest, timePeriod, type, points, requiredPoints, expirationTime)
JSON_RECORD(VarnholdQuest, userId, questId, type, requiredPoints, timePeriod, completedAt, rewardClaimed, expirationTime,
            rewardResponse)
JSON_RECORD(VarnholdEventStateModel, isIntegrated, varnholdZrvQuests, varnholdQuests)

platform::Observable<platform::Unit> VarnholdWS::CompleteIntegration(const VarnholdIntegrationRequest& request) {
    // Yields no state, so a caller that wants the linked state and quests asks GetState
    // afterwards.
    return rest::Post<platform::Unit>(RestUrl() + "/varnhold-integration", request, rest::Token::Yes,
                                      RetryPolicy::None());
}

platform::Observable<VarnholdEventStateModel> VarnholdWS::GetState() {
    return rest::Get<VarnholdEventStateModel>(RestUrl() + "/varnhold-integration", rest::Token::Yes,
                                              RetryPolicy::None());
}

platform::Observable<CollectRewardResponse> VarnholdWS::CollectQuestReward(std::int32_t questId) {
    // The quest is named only in the path, as in "/quest/7/claim" for questId 7; the body is
    // empty.
    return rest::Post<CollectRewardResponse>(
        RestUrl() + "/varnhold-integration/quest/" + rest::PathValue(questId) + "/claim", std::string(),
        rest::Token::Yes, RetryPolicy::None());
}

}  // namespace game
