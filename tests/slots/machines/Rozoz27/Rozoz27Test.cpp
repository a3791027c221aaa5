// Rozoz27's rules: the round multiplier starts at 1 in every paid round and grows with every wild, to
// the paid cap and then through the free spins to the free-spin cap; free-spin symbols add a spin each
// in free spins and scatters pay nothing there; caps the counter cannot show are refused at load; and
// the statistics record the multipliers and add up across workers and saved runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/Rozoz27/Rozoz27SimulatedMachine.h"
#include "slots/machines/Rozoz27/Rozoz27SimulationData.h"
#include "slots/machines/Rozoz27/Rozoz27SlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: W is wild, A A A pays 50, B pays nothing,
// three scatters S win 2 free spins (in the paid round only).
const char* const TinyRozoz = R"({
  "slotData": {"id": 80, "name": "Tiny Rozoz", "scene": "TinyRozoz"},
  "reelsSizes": [3, 3, 3],
  "symbols": [
    {"symbolName": "W", "payouts": "0,0,0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,50"},
    {"symbolName": "B", "payouts": "0,0,0"},
    {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1]},
      {"symbolName": "W", "weightPerReel": [1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1]},
      {"symbolName": "W", "weightPerReel": [1, 1, 1]}]}
  }
})";

class Rozoz27Test : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    static const Rozoz27RoundResult& At(const SlotFullResult& full, std::size_t i) {
        return dynamic_cast<const Rozoz27RoundResult&>(*full.RoundResult.at(i));
    }

    SlotMachineData machine = machinerules::Load<Rozoz27Configuration>(TinyRozoz);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

TEST_F(Rozoz27Test, SevenWildsInAPaidRoundGiveTheCapOf5) {
    Rozoz27SlotController controller(Services(), &freeSpins);
    EXPECT_EQ(controller.Configuration().StandardGameMaxMultiplier, 5);
    EXPECT_EQ(controller.Configuration().BonusGameMaxMultiplier, 99);
    base.screenQueue = {{"WWW", "WWW", "WAB"}, {"BAB", "BAB", "BAB"}};
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 1u);
    EXPECT_EQ(At(full, 0).Multiplier, 5);
    EXPECT_EQ(At(full, 0).WonCoins(), 50 * 5);  // W W A on the line
    // The next paid round starts at 1 again: without wilds it pays the plain line.
    const auto plain = controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(At(plain, 0).Multiplier, 1);
    EXPECT_EQ(plain.WonCoins, 50);
}

// Would catch free spins restarting the multiplier, a free-spin cap of the paid round's, scatters
// paying or counting in free spins, and a multiplier passing 99.
TEST_F(Rozoz27Test, FreeSpinsGoOnFromThePaidMultiplierUpTo99AndFreeSpinSymbolsAddOneEach) {
    Rozoz27SlotController controller(Services(), &freeSpins);
    base.screenQueue = {{"SWW", "SBB", "SBB"}};                      // 2 wilds: × 3, 2 free spins
    freeSpins.screenQueue = {{"SBB", "SBB", "SBB"}, {"SSS", "SSS", "SSS"}};  // +3, then +9
    for (int i = 0; i < 12; ++i) freeSpins.screenQueue.push_back({"WWW", "WWW", "WWW"});
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 15u);
    EXPECT_EQ(At(full, 0).Multiplier, 3);
    EXPECT_EQ(At(full, 0).WonFreeSpins(), 2);
    EXPECT_EQ(At(full, 0).AdditionalFreeSpins, 0);

    const auto& three = At(full, 1);
    EXPECT_EQ(three.AdditionalFreeSpins, 3);
    EXPECT_EQ(three.WonFreeSpins(), 3);
    EXPECT_TRUE(three.ScatterHitResults.empty());
    EXPECT_EQ(three.WonCoins(), 0);
    EXPECT_EQ(At(full, 2).WonFreeSpins(), 9);
    EXPECT_EQ(full.FreeSpinsHistory[1], 2);
    EXPECT_EQ(full.FreeSpinsHistory[2], 4);
    EXPECT_EQ(full.FreeSpinsHistory[3], 12);

    for (std::size_t i = 1; i <= 2; ++i) EXPECT_EQ(At(full, i).Multiplier, 3) << i;
    for (std::size_t k = 1; k <= 12; ++k) EXPECT_EQ(At(full, 2 + k).Multiplier, std::min<std::int32_t>(3 + 9 * k, 99)) << k;
    EXPECT_EQ(controller.CurrentMultiplier(), 99);
}

TEST(Rozoz27FileTest, CapsTheCounterCannotShowAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<Rozoz27Configuration>(
        TinyRozoz,
        {
            {"machine.StandardGameMaxMultiplier", [](RawJson& j) { j["machine"]["StandardGameMaxMultiplier"] = 0; }},
            {"machine.BonusGameMaxMultiplier", [](RawJson& j) { j["machine"]["BonusGameMaxMultiplier"] = 100; }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
    auto file = RawJson::parse(TinyRozoz);
    file["machine"] = {{"StandardGameMaxMultiplier", 1}, {"BonusGameMaxMultiplier", 99}};
    const auto machine = machinerules::Load<Rozoz27Configuration>(file.dump());
    EXPECT_EQ(static_cast<const Rozoz27Configuration&>(*machine.config).StandardGameMaxMultiplier, 1);
}

// Would catch the multipliers or the chains' added spins missing from the report or lost in a merge
// or a save.
TEST(Rozoz27SimulationTest, TheShippedMachineRecordsItsMultipliersAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeRozoz27SimulatedMachine(data, "slots/rozoz27.json", 3);
    auto second = MakeRozoz27SimulatedMachine(data, "slots/rozoz27.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<Rozoz27SimulationData&>(*first.data);
    const auto& b = dynamic_cast<const Rozoz27SimulationData&>(*second.data);
    EXPECT_EQ(a.StandardGameMultiplier().Count, 20'000);
    EXPECT_GE(a.StandardGameMultiplier().Min, 1);
    EXPECT_LE(a.StandardGameMultiplier().Max, 5);
    ASSERT_GT(a.BonusGameMultiplier().Count, 0);
    EXPECT_LE(a.BonusGameMultiplier().Max, 99);
    const auto chains = a.BonusGameMultiplier().Count + b.BonusGameMultiplier().Count;
    a.Merge(b);
    EXPECT_EQ(a.StandardGameMultiplier().Count, 40'000);
    EXPECT_EQ(a.BonusGameMultiplier().Count, chains);

    nlohmann::json saved;
    a.SaveCounters(saved);
    Rozoz27SimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusGameAdditionalFreeSpins().TotalValue, a.BonusGameAdditionalFreeSpins().TotalValue);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Standard Game");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game");
    EXPECT_EQ(groups[1].Entries().at(0).Title, "Additional Free Spins");
    EXPECT_EQ(groups[1].Entries().at(1).Title, "Multiplier");
}
