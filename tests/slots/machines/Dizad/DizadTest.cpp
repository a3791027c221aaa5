// Dizad's rules: the chain's multiplier grows by one at every retrigger up to 9, pays every round's
// coins × it, and is cleared when the chain ends and at every paid spin; files it cannot play are
// refused; and the statistics count the free-spin hits by multiplier and add up across workers and
// saved runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/Dizad/DizadSimulatedMachine.h"
#include "slots/machines/Dizad/DizadSimulationData.h"
#include "slots/machines/Dizad/DizadSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of one row: A A A pays 50, B B B 150, three scatters win 2 free spins.
const char* const TinyDizad = R"({
  "slotData": {"id": 79, "name": "Tiny Dizad", "scene": "TinyDizad"},
  "reelsSizes": [1, 1, 1],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50"},
    {"symbolName": "B", "payouts": "0,0,150"},
    {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1]}]}
  }
})";

class DizadTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    static std::vector<std::int32_t> Multipliers(const SlotFullResult& full) {
        std::vector<std::int32_t> multipliers;
        for (const auto& round : full.RoundResult)
            multipliers.push_back(dynamic_cast<const DizadRoundResult&>(*round).RoundMultiplier);
        return multipliers;
    }

    SlotMachineData machine = machinerules::Load<DizadConfiguration>(TinyDizad);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// Would catch a multiplier that grows on the first free round's own rise, misses a retrigger, passes 9,
// or is lowered before the chain ends.
TEST_F(DizadTest, EveryRetriggerRaisesTheNextRoundsMultiplierUpTo9) {
    DizadSlotController controller(Services(), &freeSpins);
    base.screenQueue = {{"S", "S", "S"}};
    // Nine free rounds retrigger, then A A A until the chain runs out.
    for (int i = 0; i < 9; ++i) freeSpins.screenQueue.push_back({"S", "S", "S"});
    // 2 + 9 × 2 − 9 = 11 spins are left after the ninth retrigger round.
    for (int i = 0; i < 11; ++i) freeSpins.screenQueue.push_back({"A", "A", "A"});

    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 21u);
    std::vector<std::int32_t> expected = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // the paid round, then a rise each
    expected.resize(21, 9);  // the ninth retrigger gives 9 again, and the rest of the chain keeps it
    EXPECT_EQ(Multipliers(full), expected);
    EXPECT_EQ(full.RoundResult[20]->WonCoins(), 450);  // 50 × 9
    EXPECT_EQ(full.FreeSpinsHistory.back(), 1);
    EXPECT_FALSE(controller.CoinsMultiplier().has_value()) << "the chain's end must clear the multiplier";
}

TEST_F(DizadTest, AFreeRoundOf150CoinsAtTimes3Reports450) {
    DizadSlotController controller(Services(), &freeSpins);
    base.screenQueue = {{"S", "S", "S"}};
    // Two retriggers (4 spins left after them), then B B B and three rounds without a win.
    freeSpins.screenQueue = {{"S", "S", "S"}, {"S", "S", "S"}, {"B", "B", "B"},
                             {"A", "B", "A"}, {"A", "B", "A"}, {"A", "B", "A"}};
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 7u);
    EXPECT_EQ(Multipliers(full), (std::vector<std::int32_t>{1, 1, 2, 3, 3, 3, 3}));
    EXPECT_EQ(full.RoundResult[0]->WonCoins(), 0);  // the paid round's scatters pay spins, not coins
    EXPECT_EQ(full.RoundResult[3]->WonCoins(), 450);
    EXPECT_EQ(full.WonCoins, 450);
    EXPECT_TRUE(dynamic_cast<const DizadRoundResult&>(*full.RoundResult[1]).FreeSpinsHit);
    EXPECT_FALSE(dynamic_cast<const DizadRoundResult&>(*full.RoundResult[3]).FreeSpinsHit);
}

// A chain the 5001-round cap cuts short must not hand its multiplier to the next paid spin.
TEST_F(DizadTest, APaidSpinAfterAChainCutByTheCapStartsAt1) {
    DizadSlotController controller(Services(), &freeSpins);
    base.screenQueue = {{"S", "S", "S"}};
    freeSpins.screens = [this] {
        std::vector<KVSlotDrawnReel> reels(3);
        for (auto& reel : reels) reel.symbols.emplace_back(*machine.config->GetSymbolByName("S"));
        return reels;
    };
    const auto cut = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(cut.RoundResult.size(), static_cast<std::size_t>(KVSlotController::MaxRoundIndex) + 1);
    EXPECT_EQ(Multipliers(cut).back(), 9);

    freeSpins.screens = nullptr;
    base.screenQueue = {{"S", "S", "S"}};
    freeSpins.screenQueue = {{"B", "B", "B"}, {"B", "B", "B"}};
    const auto next = controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(Multipliers(next), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(next.WonCoins, 300);
}

TEST_F(DizadTest, AMachineWithoutItsFreeSpinDrawOrWithBonusPurchaseIsRefused) {
    EXPECT_THROW(DizadSlotController(Services(), nullptr), std::invalid_argument);
    machinerules::ExpectRefusedAtTheirFields<DizadConfiguration>(
        TinyDizad, {
                       {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
                       {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
                       {"machine", [](RawJson& j) { j["machine"] = RawJson::object(); }},
                   });
}

// Would catch free-spin hits or their multipliers missing from the report or lost in a merge or a save.
TEST(DizadSimulationTest, TheShippedMachineCountsFreeSpinHitsByMultiplierAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeDizadSimulatedMachine(data, "slots/dizad.json", 3);
    auto second = MakeDizadSimulatedMachine(data, "slots/dizad.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<DizadSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const DizadSimulationData&>(*second.data);
    ASSERT_GT(a.FreeSpinsHits(), 0);
    const auto hits = a.FreeSpinsHits() + b.FreeSpinsHits();
    a.Merge(b);
    EXPECT_EQ(a.FreeSpinsHits(), hits);
    std::int64_t counted = 0;
    for (const auto& [multiplier, count] : a.FreeSpinsMultipliers()) {
        EXPECT_GE(multiplier, 1);
        EXPECT_LE(multiplier, 9);
        counted += count;
    }
    EXPECT_EQ(counted, hits);

    nlohmann::json saved;
    a.SaveCounters(saved);
    DizadSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.FreeSpinsMultipliers(), a.FreeSpinsMultipliers());
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Free Spins");
    EXPECT_EQ(groups[0].Entries().at(0).Title, "Free Spins hits");
    EXPECT_EQ(groups[1].GroupName, "Reached Free Spins Multiplier");
    // Most frequent first: the first free round of every chain is at ×1.
    EXPECT_EQ(groups[1].Entries().at(0).Title, "x1");
}
