#include "server/rest/QuestPassWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

using rest::PathValue;

namespace {
std::string AdQuery(bool isAdReward, bool useAdCoupon) {
    return "?isAdReward=" + PathValue(isAdReward) + "&useAdCoupon=" + PathValue(useAdCoupon);
}
}  // namespace

const std::string& QuestPassWS::QuestPassBaseUrl() {
    _questPassBaseUrl = RestUrl() + "/quest-pass";
    return _questPassBaseUrl;
}

platform::Observable<QuestPassState> QuestPassWS::GetQuestPassState() {
    return rest::Get<QuestPassState>(QuestPassBaseUrl() + "/state", rest::Token::Yes, RetryPolicy::Attempts(2, 3));
}

platform::Observable<QuestPassCollectRewardResponse> QuestPassWS::CollectReward(std::int64_t rewardLevel,
                                                                                bool isPremiumReward) {
    return rest::Post<QuestPassCollectRewardResponse>(
        QuestPassBaseUrl() + "/levels/" + PathValue(rewardLevel) + "/rewards/collect?isPremiumReward=" +
            PathValue(isPremiumReward),
        std::string(), rest::Token::Yes, RetryPolicy::Attempts(2, 3));
}

platform::Observable<QuestPassCollectAllLevelRewardsResponse> QuestPassWS::CollectAllRewards() {
    return rest::Post<QuestPassCollectAllLevelRewardsResponse>(QuestPassBaseUrl() + "/levels/rewards/collect",
                                                               std::string(), rest::Token::Yes,
                                                               RetryPolicy::Attempts(2, 3));
}

platform::Observable<platform::Unit> QuestPassWS::FinishTutorial() {
    return rest::Post<platform::Unit>(QuestPassBaseUrl() + "/tutorial/finish", std::string(), rest::Token::Yes,
                                      RetryPolicy::None());
}

platform::Observable<QuestPassStateWithProfileResponse> QuestPassWS::PurchaseNextLevel() {
    return rest::Post<QuestPassStateWithProfileResponse>(QuestPassBaseUrl() + "/levels/buy", std::string(),
                                                         rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<QuestPassCollectQuestResponse> QuestPassWS::CollectQuestReward(std::int64_t questId,
                                                                                    bool doubledRewards,
                                                                                    bool useAdCoupon) {
    return rest::Post<QuestPassCollectQuestResponse>(
        QuestPassBaseUrl() + "/quests/" + PathValue(questId) + "/collect" + AdQuery(doubledRewards, useAdCoupon),
        std::string(), rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<QuestPassStateWithProfileResponse> QuestPassWS::ResetQuest(QuestTimePeriod questPeriod,
                                                                                bool isAdReward, bool useAdCoupon) {
    return rest::Post<QuestPassStateWithProfileResponse>(
        QuestPassBaseUrl() + "/quests/" + PathValue(questPeriod) + "/reset" + AdQuery(isAdReward, useAdCoupon),
        std::string(), rest::Token::Yes, RetryPolicy::None());
}

platform::Observable<TrackedSlotQuestPassQuest> QuestPassWS::GetTrackedSlotQuest(std::int64_t slotId) {
    return rest::Get<TrackedSlotQuestPassQuest>(QuestPassBaseUrl() + "/quests/slots/" + PathValue(slotId) + "/tracked",
                                                rest::Token::Yes, RetryPolicy::NoLimit(3));
}

platform::Observable<QuestPassCollectSlotQuestRewardResponse> QuestPassWS::CollectQuestRewardOnSlot(
    std::int64_t questId, std::int64_t slotId, bool isAdReward, bool useAdCoupon) {
    return rest::Post<QuestPassCollectSlotQuestRewardResponse>(
        QuestPassBaseUrl() + "/quests/" + PathValue(questId) + "/slots/" + PathValue(slotId) + "/tracked/collect" +
            AdQuery(isAdReward, useAdCoupon),
        std::string(), rest::Token::Yes, RetryPolicy::None());
}

}  // namespace game
