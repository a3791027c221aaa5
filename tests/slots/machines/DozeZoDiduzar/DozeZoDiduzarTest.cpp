// DozeZoDiduzar's rules: without a scatter the round pays × 1; a scatter spins both wheels, whose
// free spins are added and whose multiplier multiplies that round and the rest of the chain, a
// retrigger replacing it; only free spins draw from their own weights; the loader refuses wheels the
// screen cannot show or that would pay nothing; an overflowing win fails the round; and the
// statistics report the games and add up across workers and saved runs.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSimulatedMachine.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSimulationData.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50 % of the bet, B nothing, S is
// the bonus scatter from three anywhere. Every wheel weight is 1, so a draw of k hits segment k - 1:
// the free-spins wheel gives 10 spins on segment 0 and 1 elsewhere, the multipliers wheel × (k).
RawJson TinyFile() {
    auto file = RawJson::parse(R"({
      "slotData": {"id": 82, "name": "Tiny Wheels", "scene": "TinyWheels"},
      "reelsSizes": [3, 3, 3],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50"},
        {"symbolName": "B", "payouts": "0,0,0"},
        {"symbolName": "S", "payouts": "0,0,1", "matchType": "SCATTER", "payoutType": "CUSTOM"}
      ],
      "lines": [[1, 1, 1]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {
        "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "S", "weightPerReel": [0, 0, 0]}]},
        "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}}
    })");
    RawJson freeSpins = RawJson::array(), multipliers = RawJson::array();
    for (int i = 0; i < 16; ++i) {
        freeSpins.push_back({{"weight", 1}, {"rewardComponents", {{{"rewardType", "FREE_SPINS"}, {"rewardValue", i == 0 ? 10 : 1}}}}});
        multipliers.push_back(
            {{"weight", 1}, {"rewardComponents", {{{"rewardType", "WON_COINS_MULTIPLIER"}, {"rewardValue", i + 1}}}}});
    }
    file["machine"] = {{"freeSpinsWheel", {{"wheelSegments", freeSpins}}}, {"multipliersWheel", {{"wheelSegments", multipliers}}}};
    return file;
}

struct Machine {
    explicit Machine(const RawJson& file) : machine(machinerules::Load<DozeZoDiduzarConfiguration>(file.dump())) {}
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    static const DozeZoDiduzarRoundResult& At(const SlotFullResult& full, std::size_t i) {
        return dynamic_cast<const DozeZoDiduzarRoundResult&>(*full.RoundResult.at(i));
    }

    SlotMachineData machine;
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
};

const std::vector<std::string> kWin = {"BAB", "BAB", "BAB"};     // 50 coins at bet 100
const std::vector<std::string> kBonus = {"SAS", "BAB", "SAB"};   // three S and the line

}  // namespace

TEST(DozeZoDiduzarTest, NoScatterPaysTheBaseCoinsTimesOne) {
    Machine m(TinyFile());
    DozeZoDiduzarSlotController controller(m.Services(), &m.freeSpins, m.random);
    m.base.screenQueue = {kWin};
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(Machine::At(full, 0).CoinsMultiplier, 1);
    EXPECT_FALSE(Machine::At(full, 0).HasBonusGameResult());
    EXPECT_EQ(full.WonCoins, 50);
    EXPECT_EQ(m.freeSpins.screenDraws, 0);
}

// Would catch the multiplier applied to the free spins only, reset inside the chain, summed or
// multiplied on a retrigger, the paid round drawing from the free-spin weights, or a multiplier kept
// into the next paid spin.
TEST(DozeZoDiduzarTest, TheWheelsMultiplierCarriesThroughTheChainAndARetriggerReplacesIt) {
    Machine m(TinyFile());
    DozeZoDiduzarSlotController controller(m.Services(), &m.freeSpins, m.random);
    m.base.screenQueue = {kBonus, kWin};
    for (int i = 0; i < 10; ++i) m.freeSpins.screenQueue.push_back(i == 4 ? kBonus : kWin);
    m.freeSpins.screenQueue.push_back(kWin);  // the retrigger's one more spin
    m.script->QueueInts({1, 3, 2, 2});        // 10 spins × 3, then 1 spin × 2
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 12u);
    EXPECT_EQ(Machine::At(full, 0).AdditionalFreeSpins, 10);
    EXPECT_EQ(Machine::At(full, 0).WonFreeSpins(), 10);
    for (std::size_t i = 0; i <= 4; ++i) EXPECT_EQ(Machine::At(full, i).CoinsMultiplier, 3) << i;
    EXPECT_EQ(Machine::At(full, 5).CoinsMultiplier, 2);
    EXPECT_EQ(Machine::At(full, 5).AdditionalFreeSpins, 1);
    for (std::size_t i = 6; i < 12; ++i) EXPECT_EQ(Machine::At(full, i).CoinsMultiplier, 2) << i;
    EXPECT_EQ(full.WonCoins, 5 * 150 + 7 * 100);
    EXPECT_EQ(m.base.screenDraws, 1);
    EXPECT_EQ(m.freeSpins.screenDraws, 11);

    const auto next = controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(Machine::At(next, 0).CoinsMultiplier, 1);
    EXPECT_EQ(next.WonCoins, 50);
}

TEST(DozeZoDiduzarTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyFile();
    file["symbols"][0]["payouts"] = "0,0,4000000000000000000";
    Machine m(file);
    DozeZoDiduzarSlotController controller(m.Services(), &m.freeSpins, m.random);
    m.base.screenQueue = {kWin};
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

// Each refused file would show a spin the screen cannot, or pay nothing for a whole chain.
TEST(DozeZoDiduzarFileTest, WheelsTheScreenCannotShowOrThatPayNothingAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<DozeZoDiduzarConfiguration>(
        TinyFile().dump(),
        {
            {"machine.freeSpinsWheel.multiSpinsSupported", [](RawJson& j) { j["machine"]["freeSpinsWheel"]["multiSpinsSupported"] = true; }},
            {"machine.multipliersWheel.multiSpinsSupported", [](RawJson& j) { j["machine"]["multipliersWheel"]["multiSpinsSupported"] = true; }},
            {"machine.multipliersWheel.wheelSegments[4]",
             [](RawJson& j) { j["machine"]["multipliersWheel"]["wheelSegments"][4]["rewardComponents"][0]["rewardType"] = "FREE_SPINS"; }},
            {"machine.multipliersWheel.wheelSegments[2]",
             [](RawJson& j) { j["machine"]["multipliersWheel"]["wheelSegments"][2]["rewardComponents"][0]["rewardValue"] = 0; }},
            {"machine.freeSpinsWheel.wheelSegments", [](RawJson& j) { j["machine"]["freeSpinsWheel"]["wheelSegments"].erase(0); }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
    // A segment that cannot be drawn needs no multiplier.
    auto file = TinyFile();
    file["machine"]["multipliersWheel"]["wheelSegments"][2] = {{"weight", 0}};
    EXPECT_NO_THROW(machinerules::Load<DozeZoDiduzarConfiguration>(file.dump()));
}

// Would catch activations, multipliers or added spins missing from the report or lost in a merge or a save.
TEST(DozeZoDiduzarSimulationTest, TheShippedMachineReportsItsBonusGamesAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeDozeZoDiduzarSimulatedMachine(data, "slots/dozezodiduzar.json", 3);
    auto second = MakeDozeZoDiduzarSimulatedMachine(data, "slots/dozezodiduzar.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<DozeZoDiduzarSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const DozeZoDiduzarSimulationData&>(*second.data);
    ASSERT_GT(a.BonusGameActivations(), 0);
    EXPECT_EQ(a.MultiplierStats().Count, a.BonusGameActivations());
    EXPECT_GE(a.MultiplierStats().Min, 1);
    EXPECT_EQ(a.FreeSpinMultiplierStats().Count, a.FreeSpinsStats().TotalValue);
    const auto activations = a.BonusGameActivations() + b.BonusGameActivations();
    a.Merge(b);
    EXPECT_EQ(a.BonusGameActivations(), activations);
    nlohmann::json saved;
    a.SaveCounters(saved);
    DozeZoDiduzarSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.FreeSpinsStats().TotalValue, a.FreeSpinsStats().TotalValue);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    ASSERT_EQ(groups[0].Entries().size(), 4u);
    EXPECT_EQ(groups[0].Entries()[0].Title, "Activations");
    EXPECT_EQ(groups[0].Entries()[3].Title, "Free Spin Multipliers");
    EXPECT_EQ(DozeZoDiduzarSimulationData().GetAdditionalStatGroups()[0].Entries()[0].Value, "0 (0.00%)");
}
