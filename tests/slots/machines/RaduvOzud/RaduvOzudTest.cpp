// RaduvOzud's rules on a small file of its own (three reels of two rows, a line per row): scripted
// screens and refills with a scripted generator placing the free-spin wilds; the file checks that
// refuse what the machine cannot play; and the simulator's machine and statistics on the shipped file.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "foundation/GameData.h"
#include "platform/services/Resources.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/RaduvOzud/RaduvOzudSimulatedMachine.h"
#include "slots/machines/RaduvOzud/RaduvOzudSimulationData.h"
#include "slots/machines/RaduvOzud/RaduvOzudSlotController.h"

using namespace game;

namespace {

// A pays 100 % of the bet for three; B, C and D pay nothing; F is the free-spins scatter (two for three).
const char* const kFile = R"({
  "slotData": {"id": 21, "name": "Rules", "scene": "RaduvOzud"},
  "reelsSizes": [2, 2, 2],
  "symbols": [
    {"symbolName": "W", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,100"},
    {"symbolName": "B", "payouts": "0"},
    {"symbolName": "C", "payouts": "0"},
    {"symbolName": "D", "payouts": "0"},
    {"symbolName": "F", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0], [1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "C", "weightPerReel": [0, 0, 0]}, {"symbolName": "D", "weightPerReel": [0, 0, 0]}, {"symbolName": "F", "weightPerReel": [0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "C", "weightPerReel": [0, 0, 0]}, {"symbolName": "D", "weightPerReel": [0, 0, 0]}, {"symbolName": "F", "weightPerReel": [0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0]}]}
  },
  "machine": {"wildSymbol": "W", "additionalWildsAmount": [
    {"amount": 0, "weight": 1}, {"amount": 1, "weight": 1}, {"amount": 2, "weight": 1}]}
})";

class Controller final : public RaduvOzudSlotController {
public:
    using RaduvOzudSlotController::PlayRound;
    using RaduvOzudSlotController::RaduvOzudSlotController;
};

struct Draw {
    const char* what;
    std::int64_t freeSpins;
    std::vector<std::string> screen;  // reels, top row first
    std::string refills;              // then D
    std::vector<std::int64_t> random;  // weighted-draw target (1..3), then one index per extra wild
    std::vector<SlotPosition> extraWilds;
    std::size_t passes;
    std::int64_t coins;
    std::int64_t freeSpinsWon;
    std::size_t freeSpinLineHits;
};

std::string Names(const SlotGrid& grid) {
    std::string text;
    for (const auto& reel : grid)
        for (const auto& cell : reel) text += cell.Symbol()->symbolName;
    return text;
}

}  // namespace

// Faults caught: wilds in paid rounds; the fixed wild missing, destroyed or counted in pass 0 only;
// extra wilds on repeated or fixed cells, listed out of placement order, or dropped after pass 0
// before a hit used them; the presentation's first-evaluation hits paid again; scatters counted on
// the first draw instead of the final grid.
TEST(RaduvOzudRules, ScriptedDraws) {
    const Draw draws[] = {
        // Row 1 reads A A B: no line without the fixed wild.
        {"a paid round has no wilds", 0, {"BA", "CA", "BB"}, "", {}, {}, 1, 0, 0, 0},
        // A A W on row 1 in pass 0; the A from row 0 falls and A A W hits again in pass 1.
        {"amount 0 leaves the fixed wild, in every pass", 1, {"AA", "AA", "BB"}, "CC", {1}, {}, 3, 200, 0, 1},
        // The extra wild on (0,0) misses pass 0 (W C A), then makes W A A with the refills in pass 1.
        {"an extra wild missed in pass 0 counts in pass 1", 1, {"BA", "CA", "AB"}, "AA", {2, 0}, {{0, 0}}, 3, 200, 0, 1},
        // Indices 4 then 0 of the cells beside the fixed one: (2,0), then (0,0); W C W on row 0 pays nothing.
        {"amount 2 gives two distinct cells in placement order", 1, {"BB", "CD", "DB"}, "", {3, 4, 0}, {{2, 0}, {0, 0}}, 1, 0, 0, 0},
        // Two scatters drawn, a third falls in with the refills after row 1's A A A.
        {"only the final grid's scatters count", 0, {"DA", "FA", "FA"}, "F", {}, {}, 2, 100, 2, 0},
    };
    for (const auto& d : draws) {
        SCOPED_TRACE(d.what);
        machinerules::Rig<RaduvOzudConfiguration> rig(kFile);
        slotstest::ScriptedSymbolsProvider scripted(*rig.machine.config);
        scripted.screenQueue.push_back(d.screen);
        scripted.next = d.refills;
        scripted.repeat = "D";
        auto script = std::make_shared<platform::ScriptedRandomSource>();
        for (const auto value : d.random) script->QueueInt(value);
        platform::Random random(script);
        auto services = rig.Services();
        services.symbolsProvider = &scripted;
        Controller controller(services, &scripted, random);
        controller.Create();

        const auto played = controller.PlayRound(100, 100, d.freeSpins, nullptr);
        const auto& round = dynamic_cast<const RaduvOzudRoundResult&>(*played);
        EXPECT_EQ(script->Remaining(), 0u);
        EXPECT_EQ(round.AdditionalWildsPositionsRoundResult, d.extraWilds);
        EXPECT_EQ(round.FallingSymbolsRoundResult.Respins().size(), d.passes);
        EXPECT_EQ(round.WonCoins(), d.coins);
        EXPECT_EQ(round.WonFreeSpins(), d.freeSpinsWon);
        EXPECT_EQ(round.FreeSpinsLineHitsRoundResult.size(), d.freeSpinLineHits);
        EXPECT_FALSE(round.HasBonusGameResult());
        // The first draw is the plain draw, without wilds.
        std::string drawn;
        for (const auto& reel : d.screen) drawn += reel;
        EXPECT_EQ(Names(round.FirstDraw), drawn);
        // The fixed cell's own symbol is never destroyed in a free-spin round.
        if (d.freeSpins > 0) {
            EXPECT_EQ(round.FallingSymbolsRoundResult.FinalSymbolsState()[2][1].InstanceId(), round.FirstDraw[2][1].InstanceId());
        }
    }
}

// Fault caught: a win product that wraps instead of failing the round before the spin is charged.
TEST(RaduvOzudRules, AnOverflowingWinFailsTheRound) {
    machinerules::Rig<RaduvOzudConfiguration> rig(kFile);
    slotstest::ScriptedSymbolsProvider scripted(*rig.machine.config);
    scripted.screenQueue.push_back({"BA", "BA", "BA"});
    scripted.repeat = "D";
    auto services = rig.Services();
    services.symbolsProvider = &scripted;
    Controller controller(services, &scripted, rig.random);
    controller.Create();
    EXPECT_THROW(controller.PlayRound(std::numeric_limits<std::int64_t>::max() / 10, 0, 0, nullptr), std::overflow_error);
}

// Faults caught: a table the round would draw from an empty list or fail on mid-spin, a missing fixed
// cell, a wild that is no wild, accepted at load.
TEST(RaduvOzudRules, FilesTheMachineCannotPlayAreRefusedAtTheirFields) {
    using nlohmann::json;
    machinerules::ExpectRefusedAtTheirFields<RaduvOzudConfiguration>(
        kFile, {
                   {"reelsSizes", [](json& j) {
                        j["reelsSizes"] = {2, 2};
                        j["lines"] = {{0, 0}};
                        for (auto& table : j["symbolsProviders"])
                            for (auto& entry : table["symbolDrawWeights"]) entry["weightPerReel"] = {1, 1};
                    }},
                   {"reelsSizes", [](json& j) { j["reelsSizes"] = {2, 2, 1}; j["lines"] = {{0, 0, 0}}; }},
                   {"machine.wildSymbol", [](json& j) { j["machine"]["wildSymbol"] = "A"; }},
                   {"machine.additionalWildsAmount[0].amount", [](json& j) { j["machine"]["additionalWildsAmount"][0]["amount"] = -1; }},
                   {"machine.additionalWildsAmount[2].amount", [](json& j) { j["machine"]["additionalWildsAmount"][2]["amount"] = 6; }},
                   {"machine.additionalWildsAmount[1].amount", [](json& j) { j["machine"]["additionalWildsAmount"][1]["amount"] = 0; }},
                   {"machine.additionalWildsAmount", [](json& j) { j["machine"]["additionalWildsAmount"] = json::array(); }},
                   {"machine.additionalWildsAmount", [](json& j) {
                        for (auto& entry : j["machine"]["additionalWildsAmount"]) entry["weight"] = 0;
                    }},
                   {"symbolsProviders.freeSpins", [](json& j) { j["symbolsProviders"].erase("freeSpins"); }},
               });
    // Five cells beside the fixed one: an amount of 5 is allowed.
    auto j = json::parse(kFile);
    j["machine"]["additionalWildsAmount"][2]["amount"] = 5;
    EXPECT_NO_THROW(machinerules::Load<RaduvOzudConfiguration>(j.dump()));
}

namespace {
class RaduvOzudSimulation : public ::testing::Test {
protected:
    ~RaduvOzudSimulation() override { GameData::Reset(); }
};
}  // namespace

// Faults caught: the shipped file not loading as this machine; statistics that lose the machine's
// groups on a merge or a save and load.
TEST_F(RaduvOzudSimulation, TheShippedMachineFillsItsGroupsAndMergesThem) {
    const platform::Resources data(KV_DATA_DIR);
    auto machine = MakeRaduvOzudSimulatedMachine(data, "slots/raduvozud.json", 3);
    machinerules::PlaySpins(machine, 3000);
    const auto& stats = dynamic_cast<const RaduvOzudSimulationData&>(*machine.data);
    EXPECT_GT(stats.FreeSpinRounds, 0);
    EXPECT_EQ(stats.AdditionalWilds().Count, stats.FreeSpinRounds);
    EXPECT_EQ(stats.NormalGamePasses().Count, 3000);
    EXPECT_GT(stats.NormalGamePasses().Max, 1) << "no paid round cascaded";
    const auto groups = stats.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].GroupName, "Free Spins Symbol Hits - Normal Game");
    EXPECT_EQ(groups[4].GroupName, "Additional wilds");

    nlohmann::json saved;
    stats.SaveCounters(saved);
    RaduvOzudSimulationData loaded;
    loaded.LoadCounters(saved);
    RaduvOzudSimulationData merged;
    merged.Merge(loaded);
    merged.Merge(stats);
    EXPECT_EQ(merged.AdditionalWilds().Count, 2 * stats.AdditionalWilds().Count);
    EXPECT_EQ(merged.FreeSpinsSymbolCounts().at(0), 2 * stats.FreeSpinsSymbolCounts().at(0));
    EXPECT_EQ(merged.MaximumWin(), stats.MaximumWin());
    EXPECT_EQ(merged.CorrectedWinEffects(), [&] {
        auto doubled = stats.CorrectedWinEffects();
        for (auto& [name, count] : doubled) count *= 2;
        return doubled;
    }());
}
