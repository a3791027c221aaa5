// VerureviVizoriz's rules: a paid round pays its lines × (1 + the multipliers of all its wilds) and a
// coin scatter beside them unmultiplied; in free spins a wild on a new cell sticks and counts once, a
// wild on a sticky cell counts nothing, sticky wilds act as wilds later on and the multiplier goes on
// from the paid round's; free spins retrigger; files the overlays or the wild kinds cannot work with
// are refused at load; and the statistics record their groups and add up across workers and saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSimulatedMachine.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSimulationData.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows, one line through the middle row: 1, 2 and 3 are the single, double and
// triple wilds (multipliers 1, 2 and 5), A A A pays 50, B nothing, three scatters S win 2 free spins,
// three coin scatters C pay 30.
const char* const TinyVerurevi = R"({
  "slotData": {"id": 81, "name": "Tiny Verurevi", "scene": "TinyVerurevi"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "1", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "2", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "3", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,50,50,50"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "S", "payouts": "0,0,2,2,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"},
    {"symbolName": "C", "payouts": "0,0,30,30,30", "matchType": "SCATTER"}
  ],
  "lines": [[1, 1, 1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "1", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "2", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "3", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "1", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "2", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "3", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "singleWildSymbol": {"wildSymbol": "1", "multiplier": 1, "stickyWildSprite": "single"},
    "doubleWildSymbol": {"wildSymbol": "2", "multiplier": 2, "stickyWildSprite": "double"},
    "tripleWildSymbol": {"wildSymbol": "3", "multiplier": 5, "stickyWildSprite": "triple"}
  }
})";

class VerureviVizorizTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    static const VerureviVizorizRoundResult& At(const SlotFullResult& full, std::size_t i) {
        return dynamic_cast<const VerureviVizorizRoundResult&>(*full.RoundResult.at(i));
    }

    SlotMachineData machine = machinerules::Load<VerureviVizorizConfiguration>(TinyVerurevi);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// Would catch a multiplier made of the first wild only, of the wilds on the line only, or multiplied
// rather than added; and a coin scatter multiplied with the lines.
TEST_F(VerureviVizorizTest, APaidRoundPaysItsLinesTimesOnePlusEveryWildsMultiplierAndCoinScattersPlain) {
    VerureviVizorizSlotController controller(Services(), &freeSpins);
    struct Case {
        std::vector<std::string> screen;
        std::int32_t multiplier;
        std::int64_t coins;
    };
    const Case cases[] = {
        {{"BAB", "BAB", "BAB", "BBB", "BBB"}, 1, 50},           // no wild: × 1
        {{"BAB", "B1B", "BAB", "3BB", "BBB"}, 7, 50 * 7},       // single on the line, triple off it: 1 + 1 + 5
        {{"CAB", "C1B", "CAB", "BBB", "BBB"}, 2, 50 * 2 + 30},  // the coin scatter is not multiplied
    };
    for (const auto& c : cases) {
        base.screenQueue = {c.screen};
        const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
        ASSERT_EQ(full.RoundResult.size(), 1u);
        EXPECT_EQ(At(full, 0).RoundMultiplier, c.multiplier) << c.screen[1];
        EXPECT_EQ(full.WonCoins, c.coins) << c.screen[1];
        EXPECT_TRUE(At(full, 0).SingleStickyWildsPositions.empty());
    }
}

// Would catch a wild on a sticky cell counting again, a sticky wild missing from a later screen (or
// not acting as a wild there), free spins restarting the multiplier, and retriggers being lost.
TEST_F(VerureviVizorizTest, FreeSpinWildsStickOnNewCellsAndCountOnceGoingOnFromThePaidMultiplier) {
    VerureviVizorizSlotController controller(Services(), &freeSpins);
    base.screenQueue = {{"SBB", "S2B", "SBB", "BBB", "BBB"}};  // double wild: × 3, 2 free spins
    freeSpins.screenQueue = {
        {"BAB", "B1B", "BAB", "BBB", "BBB"},  // single on (1,1): +1 -> 4; A 1 A pays 50 × 4
        {"SAB", "S3B", "SAB", "BBB", "BBB"},  // triple on the sticky cell: nothing; the single stays; +2 spins
        {"BAB", "BBB", "BAB", "B3B", "BBB"},  // the sticky single still joins A _ A; triple on (3,1): +5 -> 9
        {"BBB", "BBB", "BBB", "BBB", "BBB"},
    };
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 5u);
    EXPECT_EQ(At(full, 0).RoundMultiplier, 3);
    EXPECT_EQ(At(full, 0).DoubleWildsHit, 1);

    const auto& first = At(full, 1);
    EXPECT_EQ(first.RoundMultiplier, 4);
    EXPECT_EQ(first.SingleStickyWildsPositions, (std::vector<SlotPosition>{{1, 1}}));
    EXPECT_EQ(first.WonCoins(), 50 * 4);

    const auto& second = At(full, 2);
    EXPECT_EQ(second.RoundMultiplier, 4);
    EXPECT_EQ(second.TripleWildsHit, 1) << "counted on the fresh screen";
    EXPECT_EQ(second.NewStickyWilds(), 0);
    EXPECT_EQ(second.FirstDraw[1][1].Symbol()->symbolName, "1");
    EXPECT_EQ(second.WonFreeSpins(), 2);
    EXPECT_EQ(second.WonCoins(), 50 * 4);

    const auto& third = At(full, 3);
    EXPECT_EQ(third.FirstDraw[1][1].Symbol()->symbolName, "1");
    EXPECT_EQ(third.TripleStickyWildsPositions, (std::vector<SlotPosition>{{3, 1}}));
    EXPECT_EQ(third.RoundMultiplier, 9);
    EXPECT_EQ(third.LineHitResults.size(), 1u);
    EXPECT_EQ(third.LineHitResults[0].Length(), 4);  // A 1 A 3 B: the chain runs through the sticky single
    EXPECT_EQ(third.WonCoins(), 50 * 9);
    EXPECT_EQ(At(full, 4).RoundMultiplier, 9);
    EXPECT_EQ(At(full, 4).FirstDraw[3][1].Symbol()->symbolName, "3");
    EXPECT_EQ(full.FreeSpinsHistory, (std::vector<std::int64_t>{0, 2, 1, 2, 1}));

    // The next paid spin forgets the sticky cells and starts at 1 again.
    base.screenQueue = {{"BAB", "BAB", "BAB", "BBB", "BBB"}};
    const auto next = controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(At(next, 0).RoundMultiplier, 1);
    EXPECT_TRUE(controller.SingleStickyPositions().empty());
    EXPECT_TRUE(controller.TripleStickyPositions().empty());
}

TEST(VerureviVizorizFileTest, GridsTheOverlaysCannotShowAndWildKindsThatAreNotThreeSymbolsAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<VerureviVizorizConfiguration>(
        TinyVerurevi,
        {
            {"reelsSizes", [](RawJson& j) {
                 j["reelsSizes"] = {3, 3, 3, 3};
                 j["lines"] = {{1, 1, 1, 1}};
                 for (auto& table : j["symbolsProviders"])
                     for (auto& entry : table["symbolDrawWeights"]) entry["weightPerReel"] = {1, 1, 1, 1};
             }},
            {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = {4, 4, 4, 4, 4}; }},
            {"machine.doubleWildSymbol.wildSymbol", [](RawJson& j) { j["machine"]["doubleWildSymbol"]["wildSymbol"] = "1"; }},
            {"machine.tripleWildSymbol.wildSymbol", [](RawJson& j) { j["machine"]["tripleWildSymbol"]["wildSymbol"] = "2"; }},
            {"machine.singleWildSymbol.wildSymbol", [](RawJson& j) { j["machine"]["singleWildSymbol"]["wildSymbol"] = "Z"; }},
            {"machine.tripleWildSymbol", [](RawJson& j) { j["machine"].erase("tripleWildSymbol"); }},
            {"machine.singleWildSymbol.multiplier", [](RawJson& j) { j["machine"]["singleWildSymbol"]["multiplier"] = -1; }},
            {"machine", [](RawJson& j) { j.erase("machine"); }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Would catch a group or an entry missing from the report, or figures lost in a merge or a save.
TEST(VerureviVizorizSimulationTest, TheShippedMachineReportsItsGroupsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeVerureviVizorizSimulatedMachine(data, "slots/verurevivizoriz.json", 3);
    auto second = MakeVerureviVizorizSimulatedMachine(data, "slots/verurevivizoriz.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<VerureviVizorizSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const VerureviVizorizSimulationData&>(*second.data);
    EXPECT_EQ(a.NormalGameMultiplier().Count, 20'000);
    EXPECT_GE(a.NormalGameMultiplier().Min, 1);
    ASSERT_GT(a.BonusGameMultiplier().Count, 0);
    EXPECT_EQ(a.FreeSpinsWilds()[3].Count, a.BonusGameMultiplier().Count);
    EXPECT_EQ(a.FreeSpinsWilds()[3].TotalValue,
              a.FreeSpinsWilds()[0].TotalValue + a.FreeSpinsWilds()[1].TotalValue + a.FreeSpinsWilds()[2].TotalValue);
    const auto chains = a.BonusGameMultiplier().Count + b.BonusGameMultiplier().Count;
    a.Merge(b);
    EXPECT_EQ(a.NormalGameWilds()[0].Count, 40'000);
    EXPECT_EQ(a.BonusGameMultiplier().Count, chains);

    nlohmann::json saved;
    a.SaveCounters(saved);
    VerureviVizorizSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.FreeSpinsWilds()[2].TotalValue, a.FreeSpinsWilds()[2].TotalValue);
    EXPECT_EQ(loaded.WinRateByScatters().size(), a.WinRateByScatters().size());
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].GroupName, "Free Spins WR by Scatters Count");
    EXPECT_EQ(groups[1].GroupName, "Multipliers added");
    EXPECT_EQ(groups[1].Entries().at(1).Title, "Multipliers added in bonus game total");
    EXPECT_EQ(groups[2].GroupName, "Wilds");
    EXPECT_EQ(groups[3].GroupName, "Free spins Wilds");
    EXPECT_EQ(groups[3].Entries().at(3).Title, "Total all type wilds amount");
}
