// The weighted draw's exact arithmetic: which target picks which item, the failure text, 64-bit sums,
// refused negative weights, the real-weight quirks and the frequencies over a fixed seed.
#include "foundation/random/WeightedRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/random/RandomFixture.h"

using game::WeightedRandom;

namespace {

struct Entry {
    std::string name;
    int weight;
};

int WeightOf(int w) { return w; }
float RealWeightOf(float w) { return w; }

class WeightedDraw : public ::testing::Test, public testsupport::ScriptedRandom {};

std::string FailureOf(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "no failure";
}

}  // namespace

// Weights 3, 0, 1: targets 1 to 3 land on the first item, 4 on the last; the zero-weight item is
// never drawn. The script also proves the target is drawn from [1, 5).
TEST_F(WeightedDraw, IntegerTargetsPickTheItemTheyFallIn) {
    const std::vector<int> weights{3, 0, 1};
    const std::pair<int, std::size_t> cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 2}};
    for (auto [target, expected] : cases) {
        script->QueueInt(target);
        EXPECT_EQ(WeightedRandom::DrawIndex(weights, WeightOf), expected) << "target " << target;
    }
    EXPECT_EQ(script->Remaining(), 0u);
    script->QueueInt(5);
    EXPECT_THROW(WeightedRandom::DrawIndex(weights, WeightOf), std::logic_error);  // 5 is outside [1, 5)
}

TEST_F(WeightedDraw, DrawGivesTheItemThroughTheGetter) {
    const std::vector<Entry> entries{{"cherry", 2}, {"bell", 5}};
    script->QueueInt(3);
    EXPECT_EQ(WeightedRandom::Draw(entries, &Entry::weight).name, "bell");
}

// A total of 0 draws from the empty range [1, 1), which gives 1 without drawing; nothing absorbs it.
TEST_F(WeightedDraw, AllZeroOrNoWeightsFailWithTargetOneSumZero) {
    const std::string expected = "Failed to draw random item by it's weight -> target=1 sum=0";
    EXPECT_EQ(FailureOf([] { WeightedRandom::DrawIndex(std::vector<int>{0, 0, 0}, WeightOf); }), expected);
    EXPECT_EQ(FailureOf([] { WeightedRandom::DrawIndex(std::vector<int>{}, WeightOf); }), expected);
    EXPECT_EQ(FailureOf([] { WeightedRandom::DrawIndex(std::vector<float>{0, 0}, RealWeightOf); }),
              "Failed to draw random item by it's weight -> target=0 sum=0");
}

// Weights near INT_MAX: a 32-bit sum would overflow (undefined); the 64-bit one draws past it.
TEST_F(WeightedDraw, SumsBeyondThirtyTwoBitsDrawCorrectly) {
    const std::vector<int> weights{INT_MAX, INT_MAX, 2};
    script->QueueInts({4294967294, 4294967295, 4294967296});
    EXPECT_EQ(WeightedRandom::DrawIndex(weights, WeightOf), 1u);
    EXPECT_EQ(WeightedRandom::DrawIndex(weights, WeightOf), 2u);
    EXPECT_EQ(WeightedRandom::DrawIndex(weights, WeightOf), 2u);
}

// A negative weight would shift every later item's chances silently; it is refused before any draw.
TEST_F(WeightedDraw, NegativeWeightsAreRefusedBeforeDrawing) {
    try {
        WeightedRandom::DrawIndex(std::vector<int>{2, -3, 4}, WeightOf);
        ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can't draw by a negative weight: item 1 weighs -3");
    }
    EXPECT_THROW(WeightedRandom::DrawIndex(std::vector<float>{1, -0.5f}, RealWeightOf), std::invalid_argument);
    EXPECT_THROW(WeightedRandom::DrawIndex(std::vector<float>{1, NAN}, RealWeightOf), std::invalid_argument);
}

// Real targets come from [0, sum] with both ends; the first item reaching 1e-5 or below wins, so a
// target of exactly 0 picks a leading zero-weight item.
TEST_F(WeightedDraw, RealTargetsIncludeBothEndsAndTheSmallSlack) {
    const std::pair<std::vector<float>, std::vector<std::pair<double, std::size_t>>> cases[] = {
        {{0, 1}, {{0, 0}, {0.5, 1}, {1, 1}}},
        {{1.5f, 2.5f}, {{1.5, 0}, {1.500005, 0}, {1.50002, 1}, {4, 1}}},
    };
    for (const auto& [weights, targets] : cases)
        for (auto [target, expected] : targets) {
            script->QueueReal(target);
            EXPECT_EQ(WeightedRandom::DrawIndex(weights, RealWeightOf), expected) << "target " << target;
        }
}

// The float total can round above the exact one; the top target then outlives the list.
TEST_F(WeightedDraw, RealRoundingResidueFailsWithTheRemainingTarget) {
    const std::vector<float> weights{16777216.0f, 3.0f};  // float sum rounds 16777219 up to 16777220
    script->QueueReal(16777220.0);
    EXPECT_THAT(FailureOf([&] { WeightedRandom::DrawIndex(weights, RealWeightOf); }),
                ::testing::StartsWith("Failed to draw random item by it's weight -> target=1 sum="));
}

// useSystemRandom takes its numbers from Rand and leaves the engine's generator alone (its empty
// script would throw if asked).
TEST_F(WeightedDraw, SystemRandomFlagDrawsFromRand) {
    auto randScript = std::make_shared<platform::ScriptedRandomSource>();
    auto previous = WeightedRandom::Rand().SetSource(randScript);
    randScript->QueueInt(2).QueueReal(0.75);
    EXPECT_EQ(WeightedRandom::DrawIndex(std::vector<int>{1, 1}, WeightOf, true), 1u);
    EXPECT_EQ(WeightedRandom::DrawIndex(std::vector<float>{1, 1}, RealWeightOf, true), 1u);  // 0.75 * 2
    WeightedRandom::Rand().SetSource(previous);
    EXPECT_EQ(randScript->Remaining(), 0u);
}

// Over a fixed seed, each item's share of 200000 draws is within 0.005 of weight / sum (more than
// five standard deviations for these weights), and the zero weight never comes up.
TEST_F(WeightedDraw, FrequenciesFollowTheWeights) {
    UseSeed(20240601);
    const std::vector<int> weights{1, 0, 2, 3, 4};
    std::vector<int> counts(weights.size());
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) ++counts[WeightedRandom::DrawIndex(weights, WeightOf)];
    EXPECT_EQ(counts[1], 0);
    for (std::size_t i = 0; i < weights.size(); ++i)
        EXPECT_NEAR(static_cast<double>(counts[i]) / kDraws, weights[i] / 10.0, 0.005) << "item " << i;
}
