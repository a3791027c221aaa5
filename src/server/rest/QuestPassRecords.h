// The quest pass as the server sends it: the player's whole pass state (season, pass record, levels
// with their free and premium rewards, quests, early-reset offers), the quest tracked on one machine,
// the notice of a completed quest and the answers of the pass's actions. Enumerations travel as their
// member names, times as milliseconds since 1970-01-01 UTC. A reply that does not read as its record
// (a text where a number belongs, an unknown quest kind) fails with a JsonException naming the record.
// Plain records, besides the few values derived from them; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/json/JsonEnum.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/model/User.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"

namespace game {

enum class QuestTimePeriod { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };
JSON_ENUM(QuestTimePeriod, DAILY, WEEKLY, MONTHLY)

enum class QuestParameterCondition {
    NONE = 0,
    EQUALS = 1,
    LESS_THAN = 2,
    LESS_THAN_OR_EQUAL = 3,
    GREATER_THAN = 4,
    GREATER_THAN_OR_EQUAL = 5
};
JSON_ENUM(QuestParameterCondition, NONE, EQUALS, LESS_THAN, LESS_THAN_OR_EQUAL, GREATER_THAN, GREATER_THAN_OR_EQUAL)

// What a quest asks for. SLOT_SPIN names its machine and OPEN_LOOT_BOX its box in conditionValue.
enum class QuestType {
    ANY_SLOT_SPIN = 0,
    SLOT_SPIN = 1,
    PLAY_ON_LUMORA_BET = 2,
    PLAY_ON_MINI_ROULETTE = 3,
    OPEN_STICKERS_PACK = 4,
    SPIN_ON_SPIN_BOX = 5,
    WHEEL_SPIN_BRONZE = 6,
    WHEEL_SPIN_SILVER = 7,
    WHEEL_SPIN_GOLD = 8,
    MINI_BOX_SPIN = 9,
    OPEN_LOOT_BOX = 10,
    PLAY_ON_TREASURE_MAP = 11
};
JSON_ENUM(QuestType, ANY_SLOT_SPIN, SLOT_SPIN, PLAY_ON_LUMORA_BET, PLAY_ON_MINI_ROULETTE, OPEN_STICKERS_PACK,
          SPIN_ON_SPIN_BOX, WHEEL_SPIN_BRONZE, WHEEL_SPIN_SILVER, WHEEL_SPIN_GOLD, MINI_BOX_SPIN, OPEN_LOOT_BOX,
          PLAY_ON_TREASURE_MAP)

// A list that copies of a state share: an element changed in place shows through every copy, while
// a copy given a new list leaves the others on the old one. Read and written as a JSON array (null:
// empty).
template <class T>
class SharedList {
public:
    SharedList() : items_(std::make_shared<std::vector<T>>()) {}
    SharedList(std::vector<T> items) : items_(std::make_shared<std::vector<T>>(std::move(items))) {}

    std::vector<T>& operator*() const { return *items_; }
    std::vector<T>* operator->() const { return items_.get(); }
    auto begin() const { return items_->begin(); }
    auto end() const { return items_->end(); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    T& operator[](std::size_t index) const { return (*items_)[index]; }
    // The same list, not only equal elements.
    bool SharesWith(const SharedList& other) const { return items_ == other.items_; }

private:
    std::shared_ptr<std::vector<T>> items_;
};
template <class T>
void to_json(Json& json, const SharedList<T>& value);
template <class T>
void from_json(const Json& json, SharedList<T>& value);

struct QuestPassSeason {
    std::int64_t season = 0;
    std::int64_t endTime = 0;

    DateTime EndDateTime() const;
};
JSON_DECLARE(QuestPassSeason);

struct QuestPassUser {
    std::int64_t id = 0;
    std::int64_t userId = 0;
    bool isPremium = false;
    std::int32_t reputationLevel = 0;
    // Shown against the next level's requiredRp.
    std::int64_t reputationPoints = 0;
    bool canClaimDailyAdReward = false;
};
JSON_DECLARE(QuestPassUser);

// One reward of a level; a null reward: the level has none of this kind.
struct QuestPassLevelReward {
    bool isAvailable = false;
    bool isCollected = false;
    std::optional<Reward> reward;
};
JSON_DECLARE(QuestPassLevelReward);

struct QuestPassSeasonLevel {
    std::int32_t seasonLevel = 0;
    std::int32_t levelUpTokensPrice = 0;
    std::int64_t requiredRp = 0;
    QuestPassLevelReward premiumReward;
    QuestPassLevelReward freeReward;
    // How many times the reward waits to be collected (the final level repeats).
    std::optional<std::int32_t> stackedFreeRewardsToCollect;
    std::optional<std::int32_t> stackedPremiumRewardsToCollect;
};
JSON_DECLARE(QuestPassSeasonLevel);

// The early reset of one quest period, for tokens or an advert.
struct QuestPassQuestReset {
    QuestTimePeriod periodType = QuestTimePeriod::DAILY;
    std::int64_t cost = 0;
    bool isAdResetAvailable = false;
};
JSON_DECLARE(QuestPassQuestReset);

struct QuestPassQuest {
    std::int64_t id = 0;
    QuestType questName = QuestType::ANY_SLOT_SPIN;
    bool premium = false;
    QuestTimePeriod questPeriodType = QuestTimePeriod::DAILY;
    QuestParameterCondition condition = QuestParameterCondition::NONE;
    std::int64_t conditionValue = 0;
    std::int64_t points = 0;
    std::int64_t requiredPoints = 0;
    bool isCollected = false;
    Reward rewardResponse;

    QuestPassQuest() = default;
    // A quest for display only (the completion banner's icon): every other member at its default.
    QuestPassQuest(QuestType questName, QuestTimePeriod questPeriodType, std::int64_t conditionValue,
                   std::int64_t points, std::int64_t requiredPoints)
        : questName(questName),
          questPeriodType(questPeriodType),
          conditionValue(conditionValue),
          points(points),
          requiredPoints(requiredPoints) {}

    bool IsCompleted() const { return points >= requiredPoints; }
    bool CanBeCollected() const { return IsCompleted() && !isCollected; }
    // Progress in [0, 1]; a required amount of 0 or less counts as done (a full bar), never a division.
    float Progress() const;
};
JSON_DECLARE(QuestPassQuest);

// Progress of an amount towards a required amount, in [0, 1]; full when the required amount is 0 or
// less.
float QuestPassProgress(std::int64_t amount, std::int64_t required);

struct QuestPassState {
    QuestPassSeason season;
    QuestPassUser user;
    // In level order; the last entry is the final, repeating level.
    SharedList<QuestPassSeasonLevel> seasonLevels;
    bool levelRewardAvailable = false;
    bool questRewardAvailable = false;
    std::optional<std::string> premiumOrderId;
    SharedList<QuestPassQuestReset> questResetPrices;
    SharedList<QuestPassQuest> quests;
    bool tutorialAvailable = false;

    // Collectable quests open to the player (a premium quest only for a premium player).
    std::int32_t AvailableCollectibleQuestsCount() const;
    // Waiting level rewards: each available free reward its stacked count (1 without one), each
    // available premium reward the same for a premium player only.
    std::int32_t AvailableCollectibleRewardsCount() const;
    // A new state that shares this one's lists and records.
    std::shared_ptr<QuestPassState> ShallowCopy() const { return std::make_shared<QuestPassState>(*this); }
};
JSON_DECLARE(QuestPassState);

// The quest the server tracks for the player on one machine (none: nothing tracked).
struct TrackedSlotQuestPassQuest {
    std::optional<QuestPassQuest> quest;
    bool canClaimDailyAdReward = false;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t nextClaimAdRewardCounterResetTime = 0;

    // None for an absent or null member; a member that does not read as the record throws
    // JsonException.
    static std::optional<TrackedSlotQuestPassQuest> FromAnswer(const OpaqueJson& member);
};
JSON_DECLARE(TrackedSlotQuestPassQuest);

// Pushed as the payload of a QUEST notification when a quest is completed.
struct QuestPassQuestCompletionEventNotification {
    QuestTimePeriod timePeriod = QuestTimePeriod::DAILY;
    QuestType type = QuestType::ANY_SLOT_SPIN;
    std::int64_t requiredPoints = 0;
    std::int64_t conditionValue = 0;
    std::int64_t rpReward = 0;
    std::int64_t coinsReward = 0;
};
JSON_DECLARE(QuestPassQuestCompletionEventNotification);

// The answers of the actions, each with the claim of the reward.
struct QuestPassCollectRewardResponse {
    CollectRewardResponse claimRewardResponse;
    // The collected level after the collection.
    QuestPassSeasonLevel level;
};
JSON_DECLARE(QuestPassCollectRewardResponse);

struct QuestPassCollectAllLevelRewardsResponse {
    CollectRewardResponse claimRewardResponse;
    std::vector<QuestPassSeasonLevel> levels;
};
JSON_DECLARE(QuestPassCollectAllLevelRewardsResponse);

struct QuestPassCollectQuestResponse {
    CollectRewardResponse claimRewardResponse;
    std::int64_t collectedQuestId = 0;
    std::vector<QuestPassSeasonLevel> seasonLevels;
};
JSON_DECLARE(QuestPassCollectQuestResponse);

struct QuestPassCollectSlotQuestRewardResponse {
    CollectRewardResponse claimRewardResponse;
    std::int64_t collectedQuestId = 0;
    // The quest now tracked on that machine; none when nothing is.
    std::optional<TrackedSlotQuestPassQuest> trackedQuest;
};
JSON_DECLARE(QuestPassCollectSlotQuestRewardResponse);

// Buying the next level and resetting a quest period.
struct QuestPassStateWithProfileResponse {
    User user;
    QuestPassState state;
};
JSON_DECLARE(QuestPassStateWithProfileResponse);

// The pass record a claim carries in updatedQuestPassUser; none when absent. Throws JsonException
// when it does not read.
std::optional<QuestPassUser> UpdatedQuestPassUser(const CollectRewardResponse& claim);

}  // namespace game
