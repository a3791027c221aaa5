// The quest-pass records: the waiting counts of the badges, copies that share their lists, the
// progress of a required amount of 0, and replies that do not fit their record.
#include <gtest/gtest.h>

#include <string>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonSettings.h"
#include "server/rest/QuestPassRecords.h"

using namespace game;

namespace {

QuestPassSeasonLevel Level(bool freeAvailable, std::optional<std::int32_t> freeStacked, bool premiumAvailable,
                           std::optional<std::int32_t> premiumStacked = std::nullopt) {
    QuestPassSeasonLevel level;
    level.freeReward.isAvailable = freeAvailable;
    level.stackedFreeRewardsToCollect = freeStacked;
    level.premiumReward.isAvailable = premiumAvailable;
    level.stackedPremiumRewardsToCollect = premiumStacked;
    return level;
}

QuestPassQuest Quest(std::int64_t id, std::int64_t points, std::int64_t required, bool premium = false,
                     bool collected = false) {
    QuestPassQuest quest;
    quest.id = id;
    quest.points = points;
    quest.requiredPoints = required;
    quest.premium = premium;
    quest.isCollected = collected;
    return quest;
}

}  // namespace

// Catches a stacked count ignored or a stacked 0 taken as 1, and premium rewards counted for a free player.
TEST(QuestPassCounts, LevelRewardsCountTheirStacksAndPremiumOnlyForPremium) {
    struct Case {
        QuestPassSeasonLevel level;
        bool premium;
        std::int32_t expected;
    };
    const Case cases[] = {
        {Level(true, std::nullopt, false), false, 1},
        {Level(true, 3, false), false, 3},
        {Level(true, 0, false), false, 0},
        {Level(false, 5, false), false, 0},
        {Level(false, std::nullopt, true), false, 0},
        {Level(false, std::nullopt, true), true, 1},
        {Level(false, std::nullopt, true, 4), true, 4},
        {Level(true, 2, true, 3), true, 5},
    };
    for (const auto& c : cases) {
        QuestPassState state;
        state.user.isPremium = c.premium;
        state.seasonLevels->push_back(c.level);
        EXPECT_EQ(state.AvailableCollectibleRewardsCount(), c.expected)
            << "premium " << c.premium << ", expected " << c.expected;
    }
    EXPECT_EQ(QuestPassState().AvailableCollectibleRewardsCount(), 0);
}

// Catches premium quests counted for a free player, a collected quest counted, or points above the
// required amount taken as unfinished.
TEST(QuestPassCounts, QuestsCountWhenCollectableAndOpenToThePlayer) {
    QuestPassState state;
    *state.quests = {Quest(1, 10, 10), Quest(2, 12, 10), Quest(3, 9, 10), Quest(4, 20, 10, false, true),
                     Quest(5, 10, 10, true)};
    EXPECT_EQ(state.AvailableCollectibleQuestsCount(), 2);
    state.user.isPremium = true;
    EXPECT_EQ(state.AvailableCollectibleQuestsCount(), 3);
    EXPECT_TRUE(Quest(1, 12, 10).IsCompleted());
    EXPECT_FALSE(Quest(1, 50, 10, false, true).CanBeCollected());
    EXPECT_EQ(QuestPassState().AvailableCollectibleQuestsCount(), 0);
}

// Catches a copy that copies its lists: a quest marked in place must show through earlier copies,
// while a list replaced in the live state leaves them alone.
TEST(QuestPassCounts, CopiesShareTheirLists) {
    QuestPassState live;
    live.quests->push_back(Quest(7, 10, 10));
    const auto before = live.ShallowCopy();
    live.quests[0].isCollected = true;
    EXPECT_TRUE(before->quests[0].isCollected);
    EXPECT_EQ(before->AvailableCollectibleQuestsCount(), 0);
    live.seasonLevels = SharedList<QuestPassSeasonLevel>({Level(true, std::nullopt, false)});
    EXPECT_TRUE(before->seasonLevels.empty());
    EXPECT_TRUE(live.ShallowCopy()->quests.SharesWith(before->quests));
}

// Catches a division by a required amount of 0 or less (a NaN or infinite bar) instead of a full bar.
TEST(QuestPassCounts, ProgressOfARequiredAmountOfZeroOrLessIsFull) {
    EXPECT_FLOAT_EQ(Quest(1, 0, 0).Progress(), 1.0f);
    EXPECT_FLOAT_EQ(Quest(1, 5, -3).Progress(), 1.0f);
    EXPECT_FLOAT_EQ(Quest(1, 5, 10).Progress(), 0.5f);
    EXPECT_FLOAT_EQ(Quest(1, 15, 10).Progress(), 1.0f);
    EXPECT_FLOAT_EQ(Quest(1, -2, 10).Progress(), 0.0f);
    EXPECT_FLOAT_EQ(QuestPassProgress(40, 0), 1.0f);
}

// Catches a state read partly: every member, the nested records and the enumerations by name.
TEST(QuestPassRecordsJson, AStateReadsWholeAndWritesBack) {
    const std::string text = R"({"season":{"season":3,"endTime":1700000000000},
        "user":{"id":1,"userId":9,"isPremium":true,"reputationLevel":4,"reputationPoints":120,"canClaimDailyAdReward":true},
        "seasonLevels":[{"seasonLevel":1,"levelUpTokensPrice":30,"requiredRp":100,
            "premiumReward":{"isAvailable":true,"isCollected":false,"reward":{"components":[]}},
            "freeReward":{"isAvailable":false,"isCollected":true,"reward":null},"stackedFreeRewardsToCollect":2}],
        "levelRewardAvailable":true,"questRewardAvailable":false,"premiumOrderId":null,
        "questResetPrices":[{"periodType":"MONTHLY","cost":40,"isAdResetAvailable":true}],
        "quests":[{"id":5,"questName":"SLOT_SPIN","premium":false,"questPeriodType":"WEEKLY","condition":"GREATER_THAN",
            "conditionValue":1,"points":3,"requiredPoints":50,"isCollected":false}],
        "tutorialAvailable":true})";
    const auto state = JsonSettings::Deserialize<QuestPassState>(text);
    EXPECT_EQ(state.season.endTime, 1700000000000);
    EXPECT_EQ(state.user.reputationPoints, 120);
    ASSERT_EQ(state.seasonLevels.size(), 1u);
    EXPECT_FALSE(state.seasonLevels[0].freeReward.reward.has_value());
    EXPECT_EQ(state.seasonLevels[0].stackedFreeRewardsToCollect, 2);
    EXPECT_EQ(state.questResetPrices[0].periodType, QuestTimePeriod::MONTHLY);
    EXPECT_EQ(state.quests[0].questName, QuestType::SLOT_SPIN);
    EXPECT_EQ(state.quests[0].condition, QuestParameterCondition::GREATER_THAN);
    EXPECT_TRUE(state.tutorialAvailable);
    const auto again = JsonSettings::Deserialize<QuestPassState>(JsonSettings::Serialize(state));
    EXPECT_EQ(again.quests[0].requiredPoints, 50);
    EXPECT_EQ(again.seasonLevels[0].requiredRp, 100);
}

// Catches a malformed reply taken in part, or refused without saying which member failed.
TEST(QuestPassRecordsJson, BadRepliesAreRefusedNamingTheRecord) {
    struct Case {
        const char* text;
        const char* names;
    };
    const Case cases[] = {
        {R"({"quests":[{"id":1,"points":"many"}]})", "quests[0].points"},
        {R"({"quests":[{"id":1,"questName":"FLY_A_KITE"}]})", "QuestType"},
        {R"({"user":{"reputationLevel":"4"}})", "user.reputationLevel"},
    };
    for (const auto& c : cases) {
        try {
            JsonSettings::Deserialize<QuestPassState>(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const JsonException& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
    // The spin answer's member: a malformed quest refuses the whole tracked record.
    EXPECT_THROW(TrackedSlotQuestPassQuest::FromAnswer(OpaqueJson(JsonSettings::Parse(R"({"quest":{"questName":7}})"))),
                 JsonException);
    EXPECT_FALSE(TrackedSlotQuestPassQuest::FromAnswer(OpaqueJson()).has_value());
}
