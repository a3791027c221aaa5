// RevoZuri's rules on scripted screens: a line pays × the sum of its wilds' multipliers above 1, the
// product formed before the division; in free spins a wild sticks with its multiplier and covers
// whatever is drawn on its cell later, the paid round's wilds never stick, WILD_LINE wilds stick too;
// files the machine cannot play are refused at load.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/engine/SlotConfigLoader.h"
#include "foundation/GameData.h"
#include "slots/machines/RevoZuri/RevoZuriSimulatedMachine.h"
#include "slots/machines/RevoZuri/RevoZuriSimulationData.h"
#include "slots/machines/RevoZuri/RevoZuriSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

const char* const TinyRevo = R"({
  "slotData": {"id": 79, "name": "Tiny Revo", "scene": "TinyRevo"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "W", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "L", "payouts": "0", "matchType": "WILD_LINE"},
    {"symbolName": "A", "payouts": "0,0,35,35,35"},
    {"symbolName": "B", "payouts": "0"},
    {"symbolName": "C", "payouts": "0"},
    {"symbolName": "S", "payouts": "0,0,3", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1], [2, 2, 2, 2, 2]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "L", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "L", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]}
  },
  "machine": {"normalGameWildMultipliers": [{"multiplier": 3, "weight": 1}],
              "bonusGameWildMultipliers": [{"multiplier": 2, "weight": 1}]}
})";

SlotMachineData Load(const std::string& text) {
    const auto kind = MachineConfigKind::Of<RevoZuriConfiguration>();
    return SlotConfigLoader::ParseMachine("slots/tiny_revo.json", text, &kind);
}

class Controller final : public RevoZuriSlotController {
public:
    using RevoZuriSlotController::RevoZuriSlotController;
};

class RevoZuriTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    SlotGrid Screen(const std::vector<std::string>& reels) const { return machinerules::Screen(*machine.config, reels); }

    SlotMachineData machine = Load(TinyRevo);
    GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(5)};
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// Would catch multipliers multiplied instead of added, a wild of 1 counted, or the division done
// before the multiplication.
TEST_F(RevoZuriTest, ALinePaysTheSumOfItsWildsMultipliers) {
    struct Case {
        const char* what;
        std::vector<std::string> screen;
        std::vector<std::int32_t> multipliers;  // of the wilds on row 0, reel by reel
        std::int64_t bet;
        std::int64_t multiplier;
        std::int64_t coins;
    };
    const Case cases[] = {
        {"wilds of 2 and 3", {"WBB", "WBB", "ABB", "CCC", "CCC"}, {2, 3}, 100, 5, 175},
        {"a lone wild of 1", {"WBB", "ABB", "ABB", "CCC", "CCC"}, {1}, 100, 1, 35},
        {"35 at bet 3 with M 5", {"WBB", "WBB", "ABB", "CCC", "CCC"}, {2, 3}, 3, 5, 5},  // (35 × 5 × 3) / 100
        {"no wild", {"ABB", "ABB", "ABB", "CCC", "CCC"}, {}, 100, 1, 35},
    };
    for (const auto& c : cases) {
        const SlotGrid grid = Screen(c.screen);
        RevoZuriRoundResult::WildMultipliers multipliers;
        for (std::size_t i = 0; i < c.multipliers.size(); ++i) multipliers.emplace_back(grid[i][0].Serial(), c.multipliers[i]);
        RevoZuriRoundResult round(grid, {}, checker->GetLinesHitResults(grid), c.bet, multipliers);
        ASSERT_EQ(round.LineHitResults.size(), 1u) << c.what;
        EXPECT_EQ(round.CalculateLineHitWildMultiplier(round.LineHitResults[0]), c.multiplier) << c.what;
        EXPECT_EQ(round.GetWonCoins(), c.coins) << c.what;
    }
    const SlotGrid grid = Screen({"WBB", "ABB", "ABB", "CCC", "CCC"});
    RevoZuriRoundResult huge(grid, {}, checker->GetLinesHitResults(grid), std::numeric_limits<std::int64_t>::max() / 35,
                             {{grid[0][0].Serial(), 5}});
    EXPECT_THROW((void)huge.GetWonCoins(), std::overflow_error);
}

// Would catch the paid round's wilds sticking, a sticky wild replaced by what is drawn under it (or
// its multiplier drawn again), and WILD_LINE wilds left out.
TEST_F(RevoZuriTest, FreeSpinWildsStickWithTheirMultipliersUntilTheFreeSpinsEnd) {
    Controller controller(Services(), &freeSpins, random);
    // The paid round: a wild on row 0 (multiplier 3 from the paid table) and three scatters.
    base.screenQueue = {{"WSB", "ASB", "ASB", "CCC", "CCC"}};
    freeSpins.screenQueue = {
        {"BBB", "WBB", "BBL", "CCC", "CCC"},  // wilds on (1, 0) and (2, 2) stick, multiplier 2 each
        {"ABB", "WBB", "ABB", "CCC", "CCC"},  // a new wild on (1, 0) is covered by the old one
        {"ABB", "ABB", "ABB", "CCC", "CCC"},  // a plain symbol on (1, 0) too
    };
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 4u);
    const auto& paid = dynamic_cast<const RevoZuriRoundResult&>(*full.RoundResult[0]);
    EXPECT_EQ(paid.WonFreeSpins(), 3);
    ASSERT_EQ(paid.WildMultipliersBySymbolInstance.size(), 1u);
    EXPECT_EQ(paid.WildMultipliersBySymbolInstance[0].second, 3);
    EXPECT_EQ(paid.GetWonCoins(), 105);  // W A A × 3

    const auto& first = dynamic_cast<const RevoZuriRoundResult&>(*full.RoundResult[1]);
    EXPECT_EQ(first.FirstDraw[0][0].Symbol()->symbolName, "B") << "the paid round's wild stuck";
    ASSERT_EQ(first.WildMultipliersBySymbolInstance.size(), 2u);
    const auto wild = first.FirstDraw[1][0];
    const auto line = first.FirstDraw[2][2];
    EXPECT_EQ(first.MultiplierOf(wild), 2);
    EXPECT_EQ(first.MultiplierOf(line), 2);
    for (std::size_t i = 2; i < 4; ++i) {
        const auto& round = dynamic_cast<const RevoZuriRoundResult&>(*full.RoundResult[i]);
        EXPECT_EQ(round.FirstDraw[1][0].Serial(), wild.Serial()) << i;
        EXPECT_EQ(round.FirstDraw[2][2].Serial(), line.Serial()) << "the WILD_LINE wild did not stick in round " << i;
        EXPECT_EQ(round.WildMultipliersBySymbolInstance.size(), 2u) << i;
        ASSERT_EQ(round.LineHitResults.size(), 1u) << i;
        EXPECT_EQ(round.GetWonCoins(), 70) << i;  // A W A × 2
    }
    // The next paid spin starts with no sticky wild.
    base.screenQueue = {{"BBB", "BBB", "BBB", "CCC", "CCC"}};
    controller.SimulateFullRound(100, 100, false, nullptr);
    for (const auto& reel : controller.CurrentStickySymbols())
        for (const auto& cell : reel) EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(RevoZuriTest, FilesTheMachineCannotPlayAreRefusedAtLoadNamingTheField) {
    EXPECT_THROW(Controller(Services(), nullptr, random), std::invalid_argument);
    struct Case {
        const char* field;
        void (*breakIt)(RawJson&);
    };
    const Case cases[] = {
        {"machine.normalGameWildMultipliers", [](RawJson& j) { j["machine"]["normalGameWildMultipliers"] = RawJson::array(); }},
        {"machine.bonusGameWildMultipliers",
         [](RawJson& j) { j["machine"]["bonusGameWildMultipliers"] = RawJson::parse(R"([{"multiplier": 2, "weight": 0}])"); }},
        {"machine.normalGameWildMultipliers",
         [](RawJson& j) {
             j["machine"]["normalGameWildMultipliers"] =
                 RawJson::parse(R"([{"multiplier": 2, "weight": 1}, {"multiplier": 2, "weight": 1}])");
         }},
        {"machine.normalGameWildMultipliers",
         [](RawJson& j) {
             j["machine"]["normalGameWildMultipliers"] =
                 RawJson::parse(R"([{"multiplier": 2, "weight": 1}, {"multiplier": 3, "weight": 1}])");
         }},
        {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
    };
    for (const auto& c : cases) {
        RawJson json = RawJson::parse(TinyRevo);
        c.breakIt(json);
        try {
            Load(json.dump());
            ADD_FAILURE() << "accepted a file broken at " << c.field;
        } catch (const SlotConfigError& error) {
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
    }
}

// Would catch the machine's counters lost in a merge or a save, or a saved report with a bad
// multiplier key loading anyway.
TEST(RevoZuriSimulatedMachineTest, TheShippedMachineCountsItsWildsAndTheCountsTravel) {
    auto machine = MakeRevoZuriSimulatedMachine(platform::Resources(KV_DATA_DIR), "slots/revozuri.json", 3);
    auto* stats = dynamic_cast<RevoZuriSimulationData*>(machine.data.get());
    ASSERT_NE(stats, nullptr);
    machinerules::PlaySpins(machine, 3000);
    EXPECT_EQ(stats->PaidSpins(), 3000);
    EXPECT_GT(stats->FreeSpinsHits(), 0);
    EXPECT_GT(stats->StickyWildsCount().Count, 0);
    ASSERT_EQ(stats->GetAdditionalStatGroups().size(), 2u);
    RevoZuriSimulationData merged;
    merged.Merge(*stats);
    merged.Merge(*stats);
    nlohmann::json saved;
    merged.SaveCounters(saved);
    RevoZuriSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.PaidSpins(), 6000);
    EXPECT_EQ(loaded.MultipliersCountByMultiplier(), merged.MultipliersCountByMultiplier());
    EXPECT_EQ(loaded.StickyWildsMultipliersSum().TotalValue, 2 * stats->StickyWildsMultipliersSum().TotalValue);
    saved["MultipliersCountByMultiplier"]["x"] = 1;
    EXPECT_THROW(loaded.LoadCounters(saved), std::invalid_argument);
    GameData::Reset();
}
