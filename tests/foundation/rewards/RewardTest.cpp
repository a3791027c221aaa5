// The reward records: multiplication into new records, equality regardless of order, and the claim
// answer as the server writes it.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "foundation/json/JsonSettings.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "foundation/rewards/RewardFixture.h"

using namespace game;
using namespace rewardtest;

namespace {

// Ends of the 64-bit range for an amount. kMax is odd, so kMax / 2 rounds down and doubling it
// gives kMax - 1. The range isn't symmetric: -kMax still fits, but negating kMin would need kMax +
// 1.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Fills the four fields that Multiply leaves out and that equality ignores, so a test can tell a
// rebuilt component from a copied one. With plain components those checks would pass even if
// nothing were dropped.
RewardComponent Described(RewardType type, std::int64_t value, std::optional<std::int64_t> modifier = {}) {
    RewardComponent c(type, value, modifier);
    c.valueDesc = "value text";
    c.modifierDesc = "modifier text";
    c.metaData = OpaqueJson(Json{{"lootBoxType", "BASIC_BOX"}});
    c.duplicate = std::make_shared<RewardComponent>(RewardType::SKIN, 3);
    return c;
}

}  // namespace

// Checks the result field by field, because operator== skips the store level, descriptions,
// metaData and duplicate and would miss a difference there.
TEST_F(RewardTest, MultiplyingBuildsANewRewardOfPlainComponents) {
    // Two amounts that scale and two that must not. For a SKIN the value is the skin's id, so 12
    // times 3 would name another skin; QUEST_PASS_PREMIUM likewise stays at 1. The 7 of the
    // LOOT_BOX is a modifier and is kept, while its value 2 becomes 6.
    const Reward original{4, 250,
                          {Described(RewardType::COINS, 1000), Described(RewardType::SKIN, 12),
                           Described(RewardType::QUEST_PASS_PREMIUM, 1), Described(RewardType::LOOT_BOX, 2, 7)}};
    const Reward tripled = original.Multiply(3);

    EXPECT_EQ(tripled.storeLevel, 4);
    EXPECT_EQ(tripled.tokenExchangeRate, 250);
    ASSERT_EQ(tripled.components.size(), 4u);
    // ToString gives kind, value and modifier in one text, with nothing after the comma when there
    // is no modifier, so one comparison covers all three and the order of the components.
    const std::vector<std::string> texts = {tripled.components[0].ToString(), tripled.components[1].ToString(),
                                            tripled.components[2].ToString(), tripled.components[3].ToString()};
    EXPECT_EQ(texts, (std::vector<std::string>{"COINS: 3000, ", "SKIN: 12, ", "QUEST_PASS_PREMIUM: 1, ", "LOOT_BOX: 6, 7"}));
    for (const auto& c : tripled.components) {
        SCOPED_TRACE(c.ToString());
        EXPECT_EQ(c.valueDesc, "");
        EXPECT_EQ(c.modifierDesc, "");
        EXPECT_FALSE(c.metaData.HasValue());
        EXPECT_EQ(c.duplicate, nullptr);
    }
    // The source is read after the multiplication: its value is still 1000, not 3000, and its
    // metaData is still there, so the new reward took nothing away from it.
    EXPECT_EQ(original.components[0].value, 1000) << "the multiplied reward is left as it was";
    EXPECT_EQ(original.components[3].metaData.Value().at("lootBoxType"), "BASIC_BOX");
}

// Fault mended: an amount that leaves 64 bits used to wrap into a wrong (even negative) number of
// coins; now the whole multiplication fails and nothing half-multiplied is returned.
TEST_F(RewardTest, AProductBeyondSixtyFourBitsIsAnError) {
    struct Case {
        std::int64_t value;
        std::int32_t multiplier;
        std::optional<std::int64_t> product;  // none: refused
    };
    // Pairs on both sides of each limit. kMax / 2 + 1 doubled is kMax + 1 and is refused, while
    // kMin / 2 doubled lands exactly on kMin and is accepted. The large literal is 2 to the power
    // 62; times the smallest 32-bit number it is far below kMin. A multiplier of 0 is valid and
    // gives 0.
    const Case cases[] = {
        {kMax, 1, kMax},
        {kMax / 2, 2, kMax - 1},
        {kMax / 2 + 1, 2, std::nullopt},
        {kMin, -1, std::nullopt},
        {kMin / 2, 2, kMin},
        {-kMax, -1, kMax},
        {4611686018427387904, std::numeric_limits<std::int32_t>::min(), std::nullopt},
        {5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " x " << c.multiplier);
        // TOKENS 1 fits with every multiplier in the table, so only the second component can
        // overflow. Standing first, it also makes the error come after a component that multiplies
        // well.
        const Reward reward{0, 0, {{RewardType::TOKENS, 1}, {RewardType::COINS, c.value}}};
        if (c.product) {
            EXPECT_EQ(reward.Multiply(c.multiplier).components[1].value, *c.product);
        } else {
            // Caught by hand instead of with EXPECT_THROW because the message is checked too: it
            // must name the kind whose amount overflowed. An exception of another type isn't
            // caught here and fails the test.
            try {
                reward.Multiply(c.multiplier);
                ADD_FAILURE() << "no error";
            } catch (const std::overflow_error& e) {
                EXPECT_NE(std::string(e.what()).find("COINS"), std::string::npos) << e.what();
            }
        }
    }
}

// Type, value and modifier decide equality of components, and a reward compares them as a
// collection with repeats, not as a list.
TEST_F(RewardTest, RewardsAreEqualWhenTheirComponentsAreWhateverTheOrder) {
    const auto reward = [](std::vector<RewardComponent> components, std::int32_t storeLevel = 0) {
        return Reward{storeLevel, 0, std::move(components)};
    };
    struct Case {
        const char* name;
        Reward a, b;
        bool equal;
    };
    // The last case is the one a simple search would get wrong: 5, 5, 7 and 5, 7, 7 have the same
    // length and each value occurs on both sides, yet 5 is there twice on one side and once on the
    // other.
    const Case cases[] = {
        {"order does not matter", reward({{RewardType::COINS, 5}, {RewardType::TOKENS, 1}}),
         reward({{RewardType::TOKENS, 1}, {RewardType::COINS, 5}}), true},
        {"store level is not compared", reward({{RewardType::COINS, 5}}, 1), reward({{RewardType::COINS, 5}}, 9), true},
        {"the count is", reward({{RewardType::COINS, 5}}), reward({{RewardType::COINS, 5}, {RewardType::COINS, 5}}), false},
        {"modifier none is not 0", reward({{RewardType::LOOT_BOX, 1}}), reward({{RewardType::LOOT_BOX, 1, 0}}), false},
        {"the value is", reward({{RewardType::COINS, 5}}), reward({{RewardType::COINS, 6}}), false},
        {"skins of one kind by id", reward({{RewardType::SKIN, kAvatarLate}, {RewardType::SKIN, kAvatarEarly}}),
         reward({{RewardType::SKIN, kAvatarEarly}, {RewardType::SKIN, kAvatarLate}}), true},
        {"two empty rewards", reward({}), reward({}), true},
        // Components of one kind share their display order: the order still must not matter.
        {"one kind in another order", reward({{RewardType::COINS, 5}, {RewardType::COINS, 7}}),
         reward({{RewardType::COINS, 7}, {RewardType::COINS, 5}}), true},
        {"repeats are counted", reward({{RewardType::COINS, 5}, {RewardType::COINS, 5}, {RewardType::COINS, 7}}),
         reward({{RewardType::COINS, 5}, {RewardType::COINS, 7}, {RewardType::COINS, 7}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared both ways round, since a check that only looks for the left components on the
        // right could give different answers when the sides are swapped.
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
    EXPECT_EQ(Described(RewardType::COINS, 5), RewardComponent(RewardType::COINS, 5))
        << "descriptions, metaData and duplicate are not compared";
}

TEST_F(RewardTest, AClaimAnswerReadsWholeAndKeepsWhatOtherFeaturesRead) {
    // The input mixes what the reader must tolerate: an explicit null modifier, absent optional
    // keys, keys in another letter case, a nested duplicate and an unknown top-level key.
    const auto answer = JsonSettings::Deserialize<CollectRewardResponse>(R"({
        "claimedReward": {"storeLevel": 3, "tokenExchangeRate": 120, "components": [
            {"type": "COINS", "value": 5000, "modifier": null, "valueDesc": "5K"},
            {"type": "LOOT_BOX", "value": 1, "modifier": 6, "metaData": {"lootBoxType": "SLOT_BOX"}},
            {"TYPE": "TOKENS", "Value": 20, "duplicate": {"type": "SKIN", "value": 31, "duplicate": null}}
        ]},
        "updatedUser": {"id": 77, "profile": {"id": 77, "coins": 105000, "level": 12}},
        "levelUpdate": {"coins": 2000, "tokens": 5},
        "updatedQuestPassUser": {"points": 40, "premium": true},
        "updatedUserLootBoxes": [{"lootBoxId": 6, "count": 2}],
        "somethingNew": 1
    })");
    EXPECT_TRUE(answer.HasClaimedReward());
    // An ASSERT, not an EXPECT: the three components are indexed right after it, so the test has
    // to stop here if the count is wrong.
    ASSERT_EQ(answer.claimedReward->components.size(), 3u);
    // The tuple from std::tie holds references, so the three names refer to the components inside
    // answer and nothing is copied.
    const auto& [coins, box, tokens] =
        std::tie(answer.claimedReward->components[0], answer.claimedReward->components[1], answer.claimedReward->components[2]);
    // A null modifier reads as none and not as 0; with 0 this comparison would fail.
    EXPECT_EQ(coins, RewardComponent(RewardType::COINS, 5000));
    EXPECT_EQ(coins.valueDesc, "5K");
    EXPECT_EQ(box.metaData.Value().at("lootBoxType"), "SLOT_BOX");
    EXPECT_EQ(tokens, RewardComponent(RewardType::TOKENS, 20)) << "keys in another letter case";
    ASSERT_NE(tokens.duplicate, nullptr);
    EXPECT_EQ(*tokens.duplicate, RewardComponent(RewardType::SKIN, 31));
    EXPECT_EQ(answer.claimedReward->storeLevel, 3);
    EXPECT_EQ(answer.updatedUser.profile->coins.Value(), 105000);
    EXPECT_EQ(answer.levelUpdate, (PrizeResources{2000, 5}));
    // The quest pass user and the loot boxes are kept as JSON and read by key, unlike updatedUser,
    // whose profile is typed.
    EXPECT_EQ(answer.updatedQuestPassUser.Value().at("points"), 40);
    ASSERT_TRUE(answer.updatedUserLootBoxes);
    EXPECT_EQ(answer.updatedUserLootBoxes->at(0).Value().at("count"), 2);

    // Written back, a component keeps its duplicate and metaData.
    const auto again = JsonSettings::Deserialize<Reward>(JsonSettings::Serialize(*answer.claimedReward));
    // Equality says nothing about duplicate and metaData, so the two checks after it are what
    // proves that they survive the round trip.
    EXPECT_EQ(again, *answer.claimedReward);
    EXPECT_EQ(again.components[2].duplicate->value, 31);
    EXPECT_EQ(again.components[1].metaData.Value(), box.metaData.Value());
}

TEST_F(RewardTest, AnAnswerWithoutRewardOrWithAnUnknownKind) {
    // A claimedReward with an empty component list counts as no reward, the same as a null one.
    // The parts absent from the answer stay empty instead of causing an error.
    const auto empty = JsonSettings::Deserialize<CollectRewardResponse>(R"({"claimedReward": {"components": []}})");
    EXPECT_FALSE(empty.HasClaimedReward());
    EXPECT_FALSE(empty.levelUpdate);
    EXPECT_FALSE(empty.updatedQuestPassUser.HasValue());
    EXPECT_FALSE(empty.updatedUserLootBoxes);
    EXPECT_FALSE(JsonSettings::Deserialize<CollectRewardResponse>(R"({"claimedReward": null})").HasClaimedReward());

    // A kind this client does not know fails the whole answer, saying where.
    try {
        // The first component is valid, so the error has to come from the second. The path counts
        // from zero, hence index 1, and ends at the key that couldn't be read.
        JsonSettings::Deserialize<CollectRewardResponse>(
            R"({"claimedReward": {"components": [{"type": "COINS", "value": 1}, {"type": "MYSTERY", "value": 1}]}})");
        ADD_FAILURE() << "no error";
    } catch (const JsonException& e) {
        EXPECT_EQ(e.Path(), "claimedReward.components[1].type");
    }
}
