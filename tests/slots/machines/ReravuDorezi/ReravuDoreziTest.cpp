// ReravuDorezi's rules: the curve sampled in single-precision steps, the weighted multiplier draw
// from the paid-round or the free-spin table, the won coins truncated after the multiplication, the
// statistics' groups, and the files the loader refuses (naming the field).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziSimulationData.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of one row, one line: the draw always gives A A A (a line paying 100) in every round.
// The paid-round curve is a spike at 2 (weight only there), the free-spin curve one at 5.
const char* const TinyChart = R"({
  "slotData": {"id": 79, "name": "Tiny Chart", "scene": "TinyChart"},
  "reelsSizes": [1, 1, 1],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,100"},
    {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}},
  "machine": {
    "normalGameMultipliersConfiguration": {"minMultiplier": 1.9, "maxMultiplier": 2.1, "multipliers": {
      "keys": [{"time": 1.9, "value": 0}, {"time": 2.0, "value": 1}, {"time": 2.1, "value": 0}]}},
    "freeSpinsMultipliersConfiguration": {"minMultiplier": 4.9, "maxMultiplier": 5.1, "multipliers": {
      "keys": [{"time": 4.9, "value": 0}, {"time": 5.0, "value": 1}, {"time": 5.1, "value": 0}]}},
    "bigMultiplierThresholds": 3
  }
})";

class Controller final : public ReravuDoreziSlotController {
public:
    using ReravuDoreziSlotController::PlayRound;
    using ReravuDoreziSlotController::ReravuDoreziSlotController;
};

class ReravuDoreziTest : public ::testing::Test {
protected:
    machinerules::Rig<ReravuDoreziConfiguration> rig{TinyChart};
    platform::Random& random = rig.random;
    KVSlotController::Services Services() { return rig.Services(); }
};

ReravuDoreziMultipliersConfiguration Flat(float min, float max) {
    ReravuDoreziMultipliersConfiguration curve;
    curve._minMultiplier = min;
    curve.maxMultiplier = max;
    curve.multipliers = platform::AnimationCurve({{min, 1, 0, 0}, {max, 1, 0, 0}});
    curve.Validate();
    return curve;
}

}  // namespace

// Catches sampling in double precision or from the minimum: the table's values are the game's.
TEST(ReravuDoreziMultipliers, AMaximumOf15SamplesTenthsUpTo9Point9ThenWholeStepsFrom10Point000002) {
    const auto table = Flat(1, 15).GetMultipliers();
    ASSERT_EQ(table.size(), 100u + 5u);
    float t = 0;
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(table[i].Multiplier, t) << i;
        EXPECT_NEAR(table[i].Multiplier, static_cast<float>(i) / 10, 2e-5f) << i;
        t += 0.1f;
    }
    EXPECT_FLOAT_EQ(table[99].Multiplier, 9.9000015f);
    EXPECT_FLOAT_EQ(table[100].Multiplier, 10.000002f);
    EXPECT_FLOAT_EQ(table[104].Multiplier, 14.000002f);
    // Below the first key the curve holds its first value ("once").
    EXPECT_FLOAT_EQ(table[0].Weight, 1);

    const auto small = Flat(0, 2.05f).GetMultipliers();
    ASSERT_EQ(small.size(), 21u);
    EXPECT_NEAR(small.back().Multiplier, 2.0f, 1e-5f);
}

TEST_F(ReravuDoreziTest, PaidRoundsDrawFromThePaidTableAndFreeSpinsFromTheirOwn) {
    Controller controller(Services(), random);
    for (int i = 0; i < 20; ++i) {
        const auto paid = std::dynamic_pointer_cast<const ReravuDoreziRoundResult>(controller.PlayRound(100, 100, 0, nullptr));
        ASSERT_TRUE(paid);
        EXPECT_NEAR(paid->RoundMultiplier, 2.0, 1e-5);
        EXPECT_EQ(paid->RoundMultiplier, static_cast<double>(2.00000024f));
        EXPECT_EQ(paid->WonCoins(), 200);
        // The free-spin sample shown as x5.0 is 4.9999976: a line of 100 pays 499.
        const auto free = std::dynamic_pointer_cast<const ReravuDoreziRoundResult>(controller.PlayRound(100, 100, 3, nullptr));
        EXPECT_EQ(free->RoundMultiplier, static_cast<double>(4.99999762f));
        EXPECT_EQ(free->WonCoins(), 499);
    }
}

TEST(ReravuDoreziRoundResultTest, TheMultiplierTruncatesAfterThePerHitTruncationAndNeverWraps) {
    // A single-precision 5 reached by tenths: 4.9999976 on a base win of 100 pays 499.
    float t = 0;
    for (int i = 0; i < 50; ++i) t += 0.1f;
    EXPECT_FLOAT_EQ(t, 4.9999976f);
    EXPECT_EQ(ReravuDoreziRoundResult::Multiply(100, static_cast<double>(t)), 499);
    EXPECT_EQ(ReravuDoreziRoundResult::Multiply(100, 0.0), 0);
    EXPECT_EQ(ReravuDoreziRoundResult::Multiply(1000, 0.25), 250);
    EXPECT_THROW(ReravuDoreziRoundResult::Multiply(INT64_MAX / 2, 14.000002), std::overflow_error);
}

TEST_F(ReravuDoreziTest, TheStatisticsCountRoundedMultipliersByKindOfRoundAndMergeThem) {
    Controller controller(Services(), random);
    ReravuDoreziSimulationData data;
    data.AddRoundResult(controller, *controller.PlayRound(100, 100, 0, nullptr), 0, false);
    data.AddRoundResult(controller, *controller.PlayRound(100, 100, 0, nullptr), 0, false);
    data.AddRoundResult(controller, *controller.PlayRound(100, 100, 2, nullptr), 2, true);
    EXPECT_EQ(data.NormalGameMultipliersCount(), (std::map<std::int64_t, std::int64_t>{{20, 2}}));
    EXPECT_EQ(data.FreeSpinsMultipliersCount(), (std::map<std::int64_t, std::int64_t>{{50, 1}}));
    EXPECT_EQ(ReravuDoreziSimulationData::RoundToTenths(0.25), 2);  // halves to even
    EXPECT_EQ(ReravuDoreziSimulationData::RoundToTenths(0.30000001192092896), 3);

    const auto groups = data.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Normal Game Multipliers");
    EXPECT_EQ(groups[1].GroupName, "FreeSpins Multipliers");
    ASSERT_EQ(groups[0].Entries().size(), 3u);
    EXPECT_EQ(groups[0].Entries()[0].Title, "Average");
    EXPECT_EQ(groups[0].Entries()[0].Value, "x2.0");
    EXPECT_EQ(groups[0].Entries()[1].Title, "Multipliers");
    EXPECT_EQ(groups[0].Entries()[2].Title, "x2");
    EXPECT_EQ(groups[0].Entries()[2].Value, "2");

    nlohmann::json saved;
    data.SaveCounters(saved);
    ReravuDoreziSimulationData loaded;
    loaded.LoadCounters(saved);
    loaded.Merge(data);
    EXPECT_EQ(loaded.NormalGameMultipliersCount().at(20), 4);
    EXPECT_EQ(loaded.FreeSpinsMultipliersCount().at(50), 2);
}

// Each case would otherwise load: a range that never ends sampling, an empty range, a curve that
// can draw nothing (the draw would fail at a spin), bonus purchase the machine does not sell.
TEST(ReravuDoreziFileTest, BrokenCurvesAreRefusedWhenTheFileIsReadNamingTheField) {
    machinerules::ExpectRefusedAtTheirFields<ReravuDoreziConfiguration>(TinyChart, {
        {"machine.normalGameMultipliersConfiguration.maxMultiplier",
         [](RawJson& j) { j["machine"]["normalGameMultipliersConfiguration"]["maxMultiplier"] = 1001; }},
        {"machine.freeSpinsMultipliersConfiguration.maxMultiplier",
         [](RawJson& j) { j["machine"]["freeSpinsMultipliersConfiguration"]["maxMultiplier"] = 4.9; }},
        {"machine.normalGameMultipliersConfiguration.multipliers",
         [](RawJson& j) {
             for (auto& key : j["machine"]["normalGameMultipliersConfiguration"]["multipliers"]["keys"]) key["value"] = 0;
         }},
        {"machine.normalGameMultipliersConfiguration.multipliers.keys[1].time",
         [](RawJson& j) { j["machine"]["normalGameMultipliersConfiguration"]["multipliers"]["keys"][1]["time"] = 1.8; }},
        {"machine.freeSpinsMultipliersConfiguration", [](RawJson& j) { j["machine"].erase("freeSpinsMultipliersConfiguration"); }},
        {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
    });
}

TEST(ReravuDoreziFileTest, TheShippedMachineLoadsItsTwoTables) {
    const auto kind = MachineConfigKind::Of<ReravuDoreziConfiguration>();
    const auto machine =
        SlotConfigLoader::LoadMachine(platform::Resources(KV_DATA_DIR), "slots/reravudorezi.json", &kind);
    const auto* config = dynamic_cast<const ReravuDoreziConfiguration*>(machine.config.get());
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->NormalGameMultipliers.empty());
    EXPECT_FALSE(config->FreeSpinsMultipliers.empty());
    EXPECT_GT(config->GetHighestFreeSpinsMultiplier(), config->GetHighestNormalGameMultiplier());
    EXPECT_EQ(config->SlotData().name, "ReravuDorezi");
}
