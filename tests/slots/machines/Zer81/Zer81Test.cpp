// Zer81's rules: every ways hit pays payout × bet × the multiplier of its wild count / 100, scatters
// pay no coins, the file's multiplier list is refused when a hit could read past it, and the
// statistics count ways and wild counts and add up across workers and saved runs.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../../SlotTestSupport.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/Zer81/Zer81SimulatedMachine.h"
#include "slots/machines/Zer81/Zer81SimulationData.h"
#include "slots/machines/Zer81/Zer81SlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Four reels: three rows on the first, one on each other (6 cells, so entries for 0 to 5 wilds).
// A pays 50 for four reels; C is a coin scatter paying 500 for three; the draw gives A everywhere.
RawJson TinyWays() {
    return RawJson::parse(R"({
  "slotData": {"id": 81, "name": "Tiny Ways", "scene": "TinyWays"},
  "reelsSizes": [3, 1, 1, 1],
  "symbols": [
    {"symbolName": "W", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,20,50"},
    {"symbolName": "B", "payouts": "0,0,10,20"},
    {"symbolName": "C", "payouts": "0,0,500", "matchType": "SCATTER"},
    {"symbolName": "S", "payouts": "0,0,3", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [],
  "hitChecker": "MultiwaysLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [0, 0, 0, 0]},
      {"symbolName": "C", "weightPerReel": [0, 0, 0, 0]}, {"symbolName": "S", "weightPerReel": [0, 0, 0, 0]},
      {"symbolName": "W", "weightPerReel": [0, 0, 0, 0]}]}},
  "machine": {"lineMultiplierByWildsCount": [
      {"wildsCount": 0, "lineMultiplier": 2}, {"wildsCount": 1, "lineMultiplier": 2},
      {"wildsCount": 2, "lineMultiplier": 3}, {"wildsCount": 3, "lineMultiplier": 4},
      {"wildsCount": 4, "lineMultiplier": 5}, {"wildsCount": 5, "lineMultiplier": 6}]}
})");
}

SlotMachineData Load(const RawJson& file) {
    const auto kind = MachineConfigKind::Of<Zer81Configuration>();
    return SlotConfigLoader::ParseMachine("slots/tiny_ways.json", file.dump(), &kind);
}

class Controller final : public Zer81SlotController {
public:
    using Zer81SlotController::Zer81SlotController;
    using Zer81SlotController::PlayRound;
};

// A controller's services over a loaded machine: its draw on a seeded generator and its checker.
struct ControllerParts {
    explicit ControllerParts(const SlotMachineData& machine_) : machine(machine_) {}
    KVSlotController::Services Services() const {
        KVSlotController::Services s;
        s.config = machine.config.get();
        s.globalSlotsData = &global;
        s.symbolsProvider = base.get();
        s.hitChecker = checker.get();
        return s;
    }
    const SlotMachineData& machine;
    GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(3)};
    std::unique_ptr<RandomSymbolsProvider> base = machine.MakeProvider("base", random);
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

class Zer81Test : public ::testing::Test {
protected:
    const Zer81Configuration& Config() const { return static_cast<const Zer81Configuration&>(*machine.config); }

    Zer81RoundResult Round(const std::vector<std::string>& reels, std::int64_t bet = 100) const {
        const auto grid = slotstest::Grid(Config(), reels);
        return Zer81RoundResult(grid, checker->GetScatterHitResults(grid), checker->GetLinesHitResults(grid), bet,
                                &Config());
    }

    SlotMachineData machine = Load(TinyWays());
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// The rules' own example: ways 3 with two of the positions wild, payout 50 × 3 = 150, bet 100, ×3.
TEST_F(Zer81Test, AHitIsMultipliedByTheEntryOfItsWildCountBeforeTheDivision) {
    const auto round = Round({"AWW", "A", "A", "A"});
    ASSERT_EQ(round.LineHitResults.size(), 1u);
    EXPECT_EQ(round.LineHitResults[0].PayoutValue, 150);
    EXPECT_EQ(round.LineHitResults[0].WildHits, 2);
    EXPECT_EQ(round.GetWonCoins(), 450);

    // Without wilds the entry at position 0 applies (×2 here), not "no multiplier".
    EXPECT_EQ(Round({"ABB", "A", "A", "A"}).GetWonCoins(), 100);
    // The multiplier enters before the division: 20 × 7 × 2 / 100 = 2, where (20 × 7 / 100) × 2 would be 2
    // as well but 50 × 3 × 2 / 100 = 3 against (50 × 3 / 100) × 2 = 2.
    EXPECT_EQ(Round({"ABB", "A", "A", "A"}, 3).GetWonCoins(), 3);
}

// A wild reel carries every start symbol's chain, and its wild counts in each of those hits.
TEST_F(Zer81Test, AReelOfWildsExtendsEveryHitAndCountsInEach) {
    const auto round = Round({"ABS", "W", "W", "A"});
    ASSERT_EQ(round.LineHitResults.size(), 2u);
    for (const auto& hit : round.LineHitResults) EXPECT_EQ(hit.WildHits, 2) << hit.HitSymbol->symbolName;
    // A: four reels, 50 × 3 (two wilds); B: three reels, 10 × 3.
    EXPECT_EQ(round.GetWonCoins(), 150 + 30);
}

TEST_F(Zer81Test, AFirstReelOfWildsGivesNoHitAndScattersPayNoCoins) {
    EXPECT_TRUE(Round({"WWW", "A", "A", "A"}).LineHitResults.empty());
    // Three coin scatters are reported as a scatter hit, and still the round wins nothing.
    const auto scatters = Round({"CBC", "C", "A", "A"});
    ASSERT_EQ(scatters.ScatterHitResults.size(), 1u);
    EXPECT_EQ(scatters.ScatterHitResults[0].PayoutValue(), 500);
    EXPECT_EQ(scatters.GetWonCoins(), 0);
    // Free-spin scatters win free spins under the common rule.
    EXPECT_EQ(Round({"SBS", "S", "A", "A"}).WonFreeSpins(), 3);
}

// A multiplier list a hit could read past, an entry that would take or zero a win, a list out of
// order and a machine on another checker are refused when the file is read, naming the field.
TEST(Zer81FileTest, MultiplierListsAHitCouldReadPastAreRefusedAtLoad) {
    struct Case {
        const char* what;
        void (*edit)(RawJson&);
        const char* field;
    };
    const Case cases[] = {
        {"short of the most wilds", [](RawJson& f) { f["machine"]["lineMultiplierByWildsCount"].erase(5); },
         "machine.lineMultiplierByWildsCount"},
        {"an entry of 0", [](RawJson& f) { f["machine"]["lineMultiplierByWildsCount"][2]["lineMultiplier"] = 0; },
         "machine.lineMultiplierByWildsCount[2].lineMultiplier"},
        {"out of order", [](RawJson& f) { f["machine"]["lineMultiplierByWildsCount"][1]["wildsCount"] = 2; },
         "machine.lineMultiplierByWildsCount[1].wildsCount"},
        {"no section", [](RawJson& f) { f.erase("machine"); }, "machine"},
        {"pay lines", [](RawJson& f) {
             f["hitChecker"] = "NormalLineHitChecker";
             f["lines"] = RawJson::parse("[[0, 0, 0, 0]]");
         }, "hitChecker"},
    };
    for (const auto& c : cases) {
        auto file = TinyWays();
        c.edit(file);
        try {
            Load(file);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const SlotConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << c.what << ": " << error.what();
        }
    }
    // Without a wild symbol a hit holds no wild, and one entry is enough.
    auto noWild = TinyWays();
    noWild["symbols"].erase(0);
    noWild["symbolsProviders"]["base"]["symbolDrawWeights"].erase(4);
    noWild["machine"]["lineMultiplierByWildsCount"] = RawJson::parse(R"([{"wildsCount": 0, "lineMultiplier": 1}])");
    EXPECT_NO_THROW(Load(noWild));
}

// A win too large for 64 bits fails the round in the chain, before the spin is charged or reported.
TEST(Zer81OverflowTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyWays();
    file["symbols"][1]["payouts"] = "0,0,0,40000000000000000";
    const auto machine = Load(file);
    const ControllerParts parts(machine);
    Controller controller(parts.Services());
    // Ways 3 × 4e16 × bet 100 × 2 does not fit.
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

TEST_F(Zer81Test, StatisticsCountWaysAndWildsAndAddUpAcrossWorkersAndSavedRuns) {
    Zer81SimulationData none;
    const auto empty = none.GetAdditionalStatGroups();
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0].Entries()[0].Value, "xNaN");  // no hit yet: 0 / 0

    const ControllerParts parts(machine);
    Controller controller(parts.Services());

    Zer81SimulationData a;
    a.AddRoundResult(controller, Round({"AWW", "A", "A", "A"}), 0, false);  // ways 3, 2 wilds
    a.AddRoundResult(controller, Round({"ABS", "W", "W", "A"}), 0, false);  // two hits: ways 1, 2 wilds each
    Zer81SimulationData b;
    b.AddRoundResult(controller, Round({"ABB", "A", "A", "A"}), 0, false);  // ways 1, no wild

    nlohmann::json saved;
    b.SaveCounters(saved);
    Zer81SimulationData loaded;
    loaded.LoadCounters(saved);
    a.Merge(loaded);

    const auto groups = a.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Multiways");
    EXPECT_EQ(groups[0].Entries()[0].Title, "Avg. multiplier");
    EXPECT_EQ(groups[0].Entries()[0].Value, "x1.50");  // (3 + 1 + 1 + 1) / 4
    EXPECT_EQ(groups[0].Entries()[1].Value, "3");
    EXPECT_EQ(groups[1].GroupName, "Wild hits");
    ASSERT_EQ(groups[1].Entries().size(), 2u);
    EXPECT_EQ(groups[1].Entries()[0].Title, "x0");
    EXPECT_EQ(groups[1].Entries()[0].Value, "1 (25.00%)");
    EXPECT_EQ(groups[1].Entries()[1].Title, "x2");
    EXPECT_EQ(groups[1].Entries()[1].Value, "3 (75.00%)");
}
