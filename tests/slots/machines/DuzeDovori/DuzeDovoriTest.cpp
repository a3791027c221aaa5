// DuzeDovori's rules on scripted screens: a free-spin line adds the multipliers of its cells' rows,
// the product formed before the division; free-spin wilds stick and cover what is drawn under them; a
// row that becomes full grants its spins once per bonus game; free-spin symbols grant one spin each;
// a paid round empties the sticky grid; files the machine cannot play are refused at load.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "foundation/GameData.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSimulatedMachine.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSimulationData.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

const char* const TinyDuze = R"({
  "slotData": {"id": 78, "name": "Tiny Duze", "scene": "TinyDuze"},
  "reelsSizes": [4, 4, 4, 4, 4],
  "symbols": [
    {"symbolName": "W", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,35,35,35"},
    {"symbolName": "B", "payouts": "0"},
    {"symbolName": "C", "payouts": "0"},
    {"symbolName": "D", "payouts": "0"},
    {"symbolName": "S", "payouts": "0,0,3", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1], [0, 1, 2, 1, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "D", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "D", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]}
  },
  "machine": {"freeSpinsBonusForWildRow": 4}
})";

class Controller final : public DuzeDovoriSlotController {
public:
    using DuzeDovoriSlotController::DuzeDovoriSlotController;
};

class DuzeDovoriTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    SlotGrid Screen(const std::vector<std::string>& reels) const { return machinerules::Screen(*machine.config, reels); }
    const DuzeDovoriRoundResult& Round(const SlotFullResult& full, std::size_t i) const {
        return dynamic_cast<const DuzeDovoriRoundResult&>(*full.RoundResult.at(i));
    }

    SlotMachineData machine = machinerules::Load<DuzeDovoriConfiguration>(TinyDuze);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// Would catch a row multiplier counted once per line instead of once per cell, a multiplier of 1
// counted, or the division done before the multiplication.
TEST_F(DuzeDovoriTest, AFreeSpinLineAddsTheMultipliersOfItsCellsRows) {
    struct Case {
        const char* what;
        std::vector<std::string> screen;
        std::int64_t bet;
        std::int64_t multiplier;
        std::int64_t coins;
    };
    // Two wilds on row 0 and none elsewhere: row multipliers 2, 1, 1, 1.
    const Case cases[] = {
        {"a 3-long line on row 0", {"WBCD", "WCDB", "ABCD", "CDBC", "DBCD"}, 100, 6, 210},
        {"a 3-long line on row 1", {"WABC", "WACD", "BADC", "CBDB", "DCBD"}, 100, 1, 35},
        {"a V touching row 0 twice", {"ABCD", "BACD", "BCAD", "BACD", "ABCD"}, 100, 4, 140},
        {"the product before the division", {"WBCD", "WCDB", "ABCD", "CDBC", "DBCD"}, 3, 6, 6},  // (35 × 6 × 3) / 100
    };
    for (const auto& c : cases) {
        const SlotGrid grid = Screen(c.screen);
        DuzeDovoriRoundResult round(grid, {}, checker->GetLinesHitResults(grid),
                                    DuzeDovoriBonusGameRoundResults({}, grid, {2, 1, 1, 1}, 0), c.bet);
        ASSERT_EQ(round.LineHitResults.size(), 1u) << c.what;
        EXPECT_EQ(round.CalculateLineHitWildMultiplier(round.LineHitResults[0]), c.multiplier) << c.what;
        EXPECT_EQ(round.GetWonCoins(), c.coins) << c.what;
        EXPECT_EQ(round.MultipliersSum(), c.multiplier) << c.what;
    }
    // A paid round is paid as drawn.
    const SlotGrid grid = Screen(cases[0].screen);
    DuzeDovoriRoundResult paid(grid, {}, checker->GetLinesHitResults(grid), std::nullopt, 100);
    EXPECT_FALSE(paid.CalculateLineHitWildMultiplier(paid.LineHitResults[0]));
    EXPECT_EQ(paid.GetWonCoins(), 35);
    DuzeDovoriRoundResult huge(grid, {}, checker->GetLinesHitResults(grid),
                               DuzeDovoriBonusGameRoundResults({}, grid, {2, 1, 1, 1}, 0),
                               std::numeric_limits<std::int64_t>::max() / 100);
    EXPECT_THROW((void)huge.GetWonCoins(), std::overflow_error);
}

// Would catch wilds not sticking or replaced by what is drawn under them, a full row granting its
// spins in every round it stays full, free-spin symbols not counted on the screen as played, and the
// paid round's wilds sticking.
TEST_F(DuzeDovoriTest, StickyWildsFillRowsThatGrantTheirSpinsOnce) {
    Controller controller(Services(), &freeSpins);
    // The paid round: three scatters win 3 free spins; its wilds never stick.
    base.screenQueue = {{"SWBB", "SBBB", "SBBB", "BBBB", "WBBB"}};
    freeSpins.screenQueue = {
        {"WBBB", "WBBB", "WBBB", "WBBB", "BBBB"},  // four wilds on row 0
        {"SBBB", "SBBB", "SBBB", "SBBB", "WBBB"},  // row 0 becomes full: 4 spins, and no scatter counts under a wild
        {"ABBB", "ABBB", "ABSB", "ABBB", "ABBB"},  // row 0 stays full: nothing more; one free-spin symbol: 1 spin
    };
    const std::vector<std::string> blank{"BBBB", "BBBB", "BBBB", "BBBB", "BBBB"};
    for (int i = 0; i < 5; ++i) freeSpins.screenQueue.push_back(blank);
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(Round(full, 0).WonFreeSpins(), 3);
    EXPECT_FALSE(Round(full, 0).HasBonusGameResult());
    const auto& first = Round(full, 1);
    ASSERT_NE(first.BonusGameRoundResults(), nullptr);
    EXPECT_TRUE(first.BonusGameRoundResults()->StickySymbols()[0][1].IsEmpty()) << "the paid round's wild stuck";
    EXPECT_TRUE(first.BonusGameRoundResults()->StickySymbols()[4][0].IsEmpty()) << "the paid round's wild stuck";
    EXPECT_EQ(first.BonusGameRoundResults()->RowMultipliers(), (std::vector<std::int32_t>{4, 1, 1, 1}));
    EXPECT_EQ(first.WonFreeSpins(), 0);
    const auto& second = Round(full, 2);
    EXPECT_EQ(second.BonusGameRoundResults()->RowMultipliers(), (std::vector<std::int32_t>{5, 1, 1, 1}));
    EXPECT_EQ(second.WonFreeSpins(), 4);
    EXPECT_EQ(second.FirstDraw[0][0].Symbol()->symbolName, "S") << "the round's draw is the raw draw";
    EXPECT_EQ(second.BonusGameRoundResults()->SymbolsWithStickyApplied()[0][0].Serial(),
              first.BonusGameRoundResults()->StickySymbols()[0][0].Serial());
    const auto& third = Round(full, 3);
    EXPECT_EQ(third.WonFreeSpins(), 1);
    EXPECT_TRUE(third.LineHitResults.empty()) << "the A drawn under the wilds of row 0 paid";
    EXPECT_TRUE(third.ScatterHitResults.empty());
    // 3 + 4 + 1 free spins.
    EXPECT_EQ(full.RoundResult.size(), 9u);

    // A paid round empties the sticky grid; the next bonus game starts afresh, and a row that becomes
    // full in it grants its spins even though the last bonus game ended with that row full.
    base.screenQueue = {{"SBBB", "SBBB", "SBBB", "BBBB", "BBBB"}};
    freeSpins.screenQueue = {{"WBBB", "WBBB", "WBBB", "WBBB", "WBBB"}};
    for (int i = 0; i < 6; ++i) freeSpins.screenQueue.push_back(blank);
    const auto again = controller.SimulateFullRound(100, 100, false, nullptr);
    const auto& restart = Round(again, 1);
    EXPECT_EQ(restart.BonusGameRoundResults()->StickySymbols()[0][0].Serial(), restart.FirstDraw[0][0].Serial())
        << "an old wild stuck into the next bonus game";
    EXPECT_EQ(restart.WonFreeSpins(), 4) << "the row that ended the last bonus game full granted nothing";
    EXPECT_EQ(again.RoundResult.size(), 8u);
    base.screenQueue = {{"BBBB", "BBBB", "BBBB", "BBBB", "BBBB"}};
    controller.SimulateFullRound(100, 100, false, nullptr);
    for (const auto& reel : controller.CurrentStickySymbols())
        for (const auto& cell : reel) EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(DuzeDovoriTest, FilesTheMachineCannotPlayAreRefusedAtLoadNamingTheField) {
    EXPECT_THROW(Controller(Services(), nullptr), std::invalid_argument);
    machinerules::ExpectRefusedAtTheirFields<DuzeDovoriConfiguration>(
        TinyDuze, {
                      {"reelsSizes",
                       [](RawJson& j) {
                           // Four reels, sound otherwise.
                           j["reelsSizes"] = RawJson::parse("[4, 4, 4, 4]");
                           for (auto& line : j["lines"]) line.erase(line.size() - 1);
                           for (auto& table : j["symbolsProviders"])
                               for (auto& entry : table["symbolDrawWeights"]) entry["weightPerReel"].erase(4);
                       }},
                      {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = RawJson::parse("[4, 4, 3, 4, 4]"); }},
                      {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
                      {"machine.freeSpinsBonusForWildRow", [](RawJson& j) { j["machine"]["freeSpinsBonusForWildRow"] = -1; }},
                      {"machine", [](RawJson& j) { j.erase("machine"); }},
                  });
}

// Would catch the machine's counters lost in a merge or a save, or a saved report with a bad
// multiplier key loading anyway.
TEST(DuzeDovoriSimulatedMachineTest, TheShippedMachineCountsItsRowMultipliersAndTheCountsTravel) {
    auto machine = MakeDuzeDovoriSimulatedMachine(platform::Resources(KV_DATA_DIR), "slots/duzedovori.json", 3);
    auto* stats = dynamic_cast<DuzeDovoriSimulationData*>(machine.data.get());
    ASSERT_NE(stats, nullptr);
    machinerules::PlaySpins(machine, 3000);
    EXPECT_GT(stats->BonusGameLineHits(), 0);
    EXPECT_GT(stats->RowMultipliersCount().size(), 1u);
    const auto groups = stats->GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    DuzeDovoriSimulationData merged;
    merged.Merge(*stats);
    merged.Merge(*stats);
    nlohmann::json saved;
    merged.SaveCounters(saved);
    DuzeDovoriSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.RowMultipliersCount(), merged.RowMultipliersCount());
    EXPECT_EQ(loaded.MultiplierSum(), 2 * stats->MultiplierSum());
    EXPECT_EQ(loaded.BonusGameLineHits(), 2 * stats->BonusGameLineHits());
    saved["RowMultipliersCount"]["x"] = 1;
    EXPECT_THROW(loaded.LoadCounters(saved), std::invalid_argument);
    GameData::Reset();
}
