// Duduzuv's rules: a free-spin scatter draws a multiplier that the following free spins pay, the
// paid round and the retriggering round keep the multiplier in force before the draw, and the next
// paid spin starts at × 1; the loader refuses multiplier lists that cannot be drawn or looked up; an
// overflowing win fails the round; and the statistics report the draws and add up across workers.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/Duduzuv/DuduzuvSimulatedMachine.h"
#include "slots/machines/Duduzuv/PiratesSimulationData.h"
#include "slots/machines/Duduzuv/PiratesSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50 % of the bet, B nothing, S is
// the free-spin scatter, two spins for three anywhere, C a coin scatter. Both multipliers weigh 1, so
// a draw of 1 gives × 5 and a draw of 2 gives × 2.
RawJson TinyFile() {
    return RawJson::parse(R"({
      "slotData": {"id": 84, "name": "Tiny Pirates", "scene": "TinyPirates"},
      "reelsSizes": [3, 3, 3],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50"},
        {"symbolName": "B", "payouts": "0,0,0"},
        {"symbolName": "C", "payouts": "0,0,10", "matchType": "SCATTER", "payoutType": "COINS"},
        {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
      ],
      "lines": [[1, 1, 1]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {
        "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "C", "weightPerReel": [0, 0, 0]},
          {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}},
      "machine": {"multipliers": [
        {"multiplierValue": 5, "multiplierImage": "x5", "weight": 1},
        {"multiplierValue": 2, "multiplierImage": "x2", "weight": 1}]}
    })");
}

using Machine = machinerules::ScriptedMachine<PiratesConfiguration, PiratesRoundResult>;

const std::vector<std::string> kWin = {"BAB", "BAB", "BAB"};    // 50 coins at bet 100
const std::vector<std::string> kBonus = {"SAS", "BAB", "SAB"};  // three S and the line
const std::vector<std::string> kCoins = {"CAC", "BAB", "CAB"};  // three C and the line

}  // namespace

// Would catch the paid round multiplied, the new multiplier applied to the round that drew it, an old
// multiplier summed with or kept over a retrigger's, or a multiplier carried into the next paid spin.
TEST(DuduzuvTest, FreeSpinsPayTheLatestDrawnMultiplierFromTheRoundAfterTheDraw) {
    Machine m(TinyFile());
    PiratesSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kBonus, kWin, kBonus, kWin, kWin, kWin};
    m.script->QueueInts({1, 2});  // × 5, then × 2
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 5u);
    const std::vector<std::int32_t> multipliers = {1, 5, 5, 2, 2};
    for (std::size_t i = 0; i < multipliers.size(); ++i) EXPECT_EQ(Machine::At(full, i).CoinsRewardMultiplier, multipliers[i]) << i;
    ASSERT_TRUE(Machine::At(full, 0).BonusGameResults);
    EXPECT_EQ(Machine::At(full, 0).BonusGameResults->DrawnMultiplier(), 5);
    EXPECT_EQ(Machine::At(full, 2).BonusGameResults->DrawnMultiplier(), 2);
    EXPECT_EQ(Machine::At(full, 0).WonCoins(), 50);
    EXPECT_EQ(Machine::At(full, 2).WonCoins(), 250);
    EXPECT_EQ(full.WonCoins, 50 + 250 + 250 + 100 + 100);

    const auto next = controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(Machine::At(next, 0).CoinsRewardMultiplier, 1);
    EXPECT_EQ(next.WonCoins, 50);
}

TEST(DuduzuvTest, ACoinScatterAloneOpensNoBonusGame) {
    Machine m(TinyFile());
    PiratesSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kCoins};
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 1u);
    EXPECT_FALSE(Machine::At(full, 0).HasBonusGameResult());
    EXPECT_EQ(full.WonCoins, 60);
}

TEST(DuduzuvTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyFile();
    file["symbols"][0]["payouts"] = "0,0,4000000000000000000";
    Machine m(file);
    PiratesSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kBonus, kWin, kWin};
    m.script->QueueInts({1});
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

// Each refused list would fail a spin (nothing to draw, a picture that cannot be looked up by value)
// or pay a negative win.
TEST(DuduzuvFileTest, MultiplierListsThatCannotBeDrawnOrLookedUpAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<PiratesConfiguration>(
        TinyFile().dump(),
        {
            {"machine.multipliers", [](RawJson& j) { j["machine"]["multipliers"] = RawJson::array(); }},
            {"machine.multipliers",
             [](RawJson& j) { for (auto& e : j["machine"]["multipliers"]) e["weight"] = 0; }},
            {"machine.multipliers[1].multiplierValue", [](RawJson& j) { j["machine"]["multipliers"][1]["multiplierValue"] = 5; }},
            {"machine.multipliers[0].multiplierValue", [](RawJson& j) { j["machine"]["multipliers"][0]["multiplierValue"] = -2; }},
            {"machine.multipliers[0].weight", [](RawJson& j) { j["machine"]["multipliers"][0]["weight"] = -1; }},
            {"machine", [](RawJson& j) { j.erase("machine"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Would catch draws missing from the report or lost in a merge or a save.
TEST(DuduzuvSimulationTest, TheShippedMachineReportsItsDrawsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeDuduzuvSimulatedMachine(data, "slots/duduzuv.json", 3);
    auto second = MakeDuduzuvSimulatedMachine(data, "slots/duduzuv.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<PiratesSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const PiratesSimulationData&>(*second.data);
    ASSERT_GT(a.BonusHits(), 0);
    std::int64_t drawn = 0;
    for (const auto& [multiplier, count] : a.Draws()) drawn += count;
    EXPECT_EQ(drawn, a.BonusHits());
    const auto hits = a.BonusHits() + b.BonusHits();
    a.Merge(b);
    nlohmann::json saved;
    a.SaveCounters(saved);
    PiratesSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusHits(), hits);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Free Spins");
    EXPECT_EQ(groups[0].Entries()[0].Title, "Free Spins hits");
    EXPECT_EQ(groups[1].GroupName, "Free Spins Multiplier");
    EXPECT_EQ(groups[1].Entries().size(), loaded.Draws().size());
    EXPECT_EQ(groups[1].Entries()[0].Title.front(), 'x');
}
