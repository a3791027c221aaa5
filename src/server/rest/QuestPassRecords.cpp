#include "server/rest/QuestPassRecords.h"

#include <algorithm>

#include "foundation/json/JsonRecord.h"
#include "foundation/json/JsonSettings.h"

namespace game {

template <class T>
void to_json(Json& json, const SharedList<T>& value) {
    WriteJson(json, *value);
}
template <class T>
void from_json(const Json& json, SharedList<T>& value) {
    std::vector<T> items;
    ReadJson(json, items);
    value = SharedList<T>(std::move(items));
}

JSON_RECORD(QuestPassSeason, season, endTime)
JSON_RECORD(QuestPassUser, id, userId, isPremium, reputationLevel, reputationPoints, canClaimDailyAdReward)
JSON_RECORD(QuestPassLevelReward, isAvailable, isCollected, reward)
JSON_RECORD(QuestPassSeasonLevel, seasonLevel, levelUpTokensPrice, requiredRp, premiumReward, freeReward,
            stackedFreeRewardsToCollect, stackedPremiumRewardsToCollect)
JSON_RECORD(QuestPassQuestReset, periodType, cost, isAdResetAvailable)
JSON_RECORD(QuestPassQuest, id, questName, premium, questPeriodType, condition, conditionValue, points, requiredPoints,
            isCollected, rewardResponse)
JSON_RECORD(QuestPassState, season, user, seasonLevels, levelRewardAvailable, questRewardAvailable, premiumOrderId,
            questResetPrices, quests, tutorialAvailable)
JSON_RECORD(TrackedSlotQuestPassQuest, quest, canClaimDailyAdReward, nextClaimAdRewardCounterResetTime)
JSON_RECORD(QuestPassQuestCompletionEventNotification, timePeriod, type, requiredPoints, conditionValue, rpReward,
            coinsReward)
JSON_RECORD(QuestPassCollectRewardResponse, claimRewardResponse, level)
JSON_RECORD(QuestPassCollectAllLevelRewardsResponse, claimRewardResponse, levels)
JSON_RECORD(QuestPassCollectQuestResponse, claimRewardResponse, collectedQuestId, seasonLevels)
JSON_RECORD(QuestPassCollectSlotQuestRewardResponse, claimRewardResponse, collectedQuestId, trackedQuest)
JSON_RECORD(QuestPassStateWithProfileResponse, user, state)

DateTime QuestPassSeason::EndDateTime() const { return DateTime::FromUnixMilliseconds(endTime); }

float QuestPassProgress(std::int64_t amount, std::int64_t required) {
    if (required <= 0) return 1.0f;
    if (amount <= 0) return 0.0f;
    if (amount >= required) return 1.0f;
    return static_cast<float>(static_cast<double>(amount) / static_cast<double>(required));
}

float QuestPassQuest::Progress() const { return QuestPassProgress(points, requiredPoints); }

std::int32_t QuestPassState::AvailableCollectibleQuestsCount() const {
    return static_cast<std::int32_t>(std::count_if(quests.begin(), quests.end(), [this](const QuestPassQuest& quest) {
        return quest.CanBeCollected() && (!quest.premium || user.isPremium);
    }));
}

std::int32_t QuestPassState::AvailableCollectibleRewardsCount() const {
    std::int32_t count = 0;
    for (const auto& level : seasonLevels) {
        if (level.freeReward.isAvailable) count += level.stackedFreeRewardsToCollect.value_or(1);
        if (level.premiumReward.isAvailable && user.isPremium) count += level.stackedPremiumRewardsToCollect.value_or(1);
    }
    return count;
}

std::optional<TrackedSlotQuestPassQuest> TrackedSlotQuestPassQuest::FromAnswer(const OpaqueJson& member) {
    if (!member.HasValue()) return std::nullopt;
    return JsonSettings::Deserialize<TrackedSlotQuestPassQuest>(JsonSettings::Dump(member.Value()));
}

std::optional<QuestPassUser> UpdatedQuestPassUser(const CollectRewardResponse& claim) {
    if (!claim.updatedQuestPassUser.HasValue()) return std::nullopt;
    return JsonSettings::Deserialize<QuestPassUser>(JsonSettings::Dump(claim.updatedQuestPassUser.Value()));
}

}  // namespace game
