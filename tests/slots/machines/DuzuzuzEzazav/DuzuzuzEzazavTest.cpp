// DuzuzuzEzazav's rules on a small file of its own (three reels of two rows, three lines): scripted
// cascades paid with the ladders; the file checks that refuse what the machine cannot play; and the
// simulator's machine and statistics on the shipped file.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "foundation/GameData.h"
#include "platform/services/Resources.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSimulatedMachine.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSimulationData.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSlotController.h"

using namespace game;

namespace {

// A pays 50 % of the bet for three, B 20 %; C and D pay nothing; F is the free-spins scatter (three
// for three). Lines: the top row, the bottom row, and bottom, bottom, top.
const char* const kFile = R"({
  "slotData": {"id": 23, "name": "Rules", "scene": "DuzuzuzEzazav"},
  "reelsSizes": [2, 2, 2],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50"},
    {"symbolName": "B", "payouts": "0,0,20"},
    {"symbolName": "C", "payouts": "0"},
    {"symbolName": "D", "payouts": "0"},
    {"symbolName": "F", "payouts": "0,0,3", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0], [1, 1, 1], [1, 1, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1]}, {"symbolName": "D", "weightPerReel": [1, 1, 1]}, {"symbolName": "F", "weightPerReel": [1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1]}, {"symbolName": "D", "weightPerReel": [1, 1, 1]}, {"symbolName": "F", "weightPerReel": [1, 1, 1]}]}
  },
  "machine": {"normalGameMultipliers": [1, 2, 3, 5], "bonusGameMultipliers": [2, 4],
              "codeButton": {"pattern": ["SL", "L"], "promotionCode": "CODE"}}
})";

class Controller final : public DuzuzuzEzazavSlotController {
public:
    using DuzuzuzEzazavSlotController::DuzuzuzEzazavSlotController;
    using DuzuzuzEzazavSlotController::PlayRound;
};

struct Cascade {
    const char* what;
    std::int64_t bet;
    std::int64_t freeSpins;
    std::string draws;  // the first fill reel by reel, top row first, then the refills; then D
    std::size_t passes;
    std::int64_t coins;
    std::int64_t freeSpinsWon;
};

}  // namespace

// Faults caught: a pass paid with the wrong step, the ladder not held at its last step, the paid
// ladder used in free spins, the multiplier applied before the per-hit truncation, scatters counted
// on another grid than the final one.
TEST(DuzuzuzEzazavRules, CascadesArePaidWithTheirLadderSteps) {
    const Cascade cascades[] = {
        // Pass 0: A A A below (50 × 1); pass 1: B B B on top and through the third line (20 + 20) × 2;
        // pass 2 has no hit: 130.
        {"the worked example", 100, 0, "BABACA" "BBB", 3, 130, 0},
        // Bonus ladder 2, 4: A A A below (50 × 2), then A A A on top twice (50 × 4, the last step).
        {"free spins take the bonus ladder, past its end its last step", 100, 1, "CADACA" "AAA" "AAA", 4, 500, 0},
        // Pass 0: B B B pays 20 % of 3, 0; pass 1: two A lines of 50 % of 3, (1 + 1) × 2.
        {"each hit truncates before the multiplier", 3, 0, "ABABCB" "AAA", 3, 4, 0},
        {"a round without hits has one pass and the final grid's scatters", 100, 0, "FCDFFC", 1, 0, 3},
    };
    for (const auto& c : cascades) {
        SCOPED_TRACE(c.what);
        machinerules::Rig<DuzuzuzEzazavConfiguration> rig(kFile);
        slotstest::ScriptedSymbolsProvider scripted(*rig.machine.config);
        scripted.next = c.draws;
        scripted.repeat = "D";
        auto services = rig.Services();
        services.symbolsProvider = &scripted;
        Controller controller(services, &scripted);
        controller.Create();

        const auto played = controller.PlayRound(c.bet, c.bet, c.freeSpins, nullptr);
        const auto& round = dynamic_cast<const DuzuzuzEzazavRoundResult&>(*played);
        EXPECT_EQ(round.FallingSymbolsRoundResult.Respins().size(), c.passes);
        EXPECT_EQ(round.WonCoins(), c.coins);
        EXPECT_EQ(round.WonFreeSpins(), c.freeSpinsWon);
        EXPECT_EQ(round.AreBonusMultipliers, c.freeSpins > 0);
        const std::vector<std::int32_t> ladder =
            c.freeSpins > 0 ? std::vector<std::int32_t>{2, 4} : std::vector<std::int32_t>{1, 2, 3, 5};
        EXPECT_EQ(round.RespinRoundMultipliers, ladder);
        EXPECT_FALSE(round.HasBonusGameResult());
        std::size_t hits = 0;
        for (const auto& pass : round.FallingSymbolsRoundResult.Respins()) hits += pass.LineHitResults().size();
        EXPECT_EQ(round.LineHitResults.size(), hits) << "every pass's hits joined";
        // The round's grid is the one it ended on.
        const auto& final = round.FallingSymbolsRoundResult.FinalSymbolsState();
        ASSERT_EQ(round.FirstDraw.size(), final.size());
        for (std::size_t reel = 0; reel < final.size(); ++reel)
            for (std::size_t row = 0; row < final[reel].size(); ++row)
                EXPECT_EQ(round.FirstDraw[reel].at(row).InstanceId(), final[reel][row].InstanceId());
    }
}

// Fault caught: a ladder product that wraps instead of failing the round before the spin is charged.
TEST(DuzuzuzEzazavRules, AnOverflowingWinFailsTheRound) {
    machinerules::Rig<DuzuzuzEzazavConfiguration> rig(kFile);
    slotstest::ScriptedSymbolsProvider scripted(*rig.machine.config);
    scripted.next = "BABACA" "BBB";
    scripted.repeat = "D";
    auto services = rig.Services();
    services.symbolsProvider = &scripted;
    Controller controller(services, &scripted);
    controller.Create();
    // Pass 0's 50 % fits; pass 1's sum times 2 does not.
    EXPECT_THROW(controller.PlayRound(std::numeric_limits<std::int64_t>::max() / 3, 0, 0, nullptr), std::overflow_error);
}

// Faults caught: a ladder the screens cannot show or the round cannot index, and a code button that
// could not be pressed through, accepted at load.
TEST(DuzuzuzEzazavRules, FilesTheMachineCannotPlayAreRefusedAtTheirFields) {
    using nlohmann::json;
    machinerules::ExpectRefusedAtTheirFields<DuzuzuzEzazavConfiguration>(
        kFile, {
                   {"machine.normalGameMultipliers", [](json& j) { j["machine"]["normalGameMultipliers"] = json::array(); }},
                   {"machine.bonusGameMultipliers", [](json& j) { j["machine"]["bonusGameMultipliers"] = {1, 2, 3, 4, 5}; }},
                   {"machine.normalGameMultipliers[2]", [](json& j) { j["machine"]["normalGameMultipliers"][2] = 1; }},
                   {"machine.bonusGameMultipliers[0]", [](json& j) { j["machine"]["bonusGameMultipliers"][0] = 0; }},
                   {"machine.normalGameMultipliers[1]", [](json& j) { j["machine"]["normalGameMultipliers"][1] = -2; }},
                   {"machine.bonusGameMultipliers", [](json& j) { j["machine"].erase("bonusGameMultipliers"); }},
                   {"machine.codeButton.pattern", [](json& j) { j["machine"]["codeButton"]["pattern"] = json::array(); }},
                   {"machine.codeButton.pattern[1]", [](json& j) { j["machine"]["codeButton"]["pattern"][1] = "LX"; }},
                   {"machine.codeButton.pattern[0]", [](json& j) { j["machine"]["codeButton"]["pattern"][0] = ""; }},
                   {"machine.codeButton.promotionCode", [](json& j) { j["machine"]["codeButton"].erase("promotionCode"); }},
                   {"machine.codeButton.promotionCode", [](json& j) { j["machine"]["codeButton"]["promotionCode"] = ""; }},
                   {"symbolsProviders.freeSpins", [](json& j) { j["symbolsProviders"].erase("freeSpins"); }},
               });
    // Without a code button the file loads and the button has nothing to do.
    auto j = json::parse(kFile);
    j["machine"].erase("codeButton");
    const auto machine = machinerules::Load<DuzuzuzEzazavConfiguration>(j.dump());
    EXPECT_EQ(static_cast<const DuzuzuzEzazavConfiguration&>(*machine.config).CodeButton(), nullptr);
    const auto shipped = machinerules::Load<DuzuzuzEzazavConfiguration>(kFile);
    const auto* button = static_cast<const DuzuzuzEzazavConfiguration&>(*shipped.config).CodeButton();
    ASSERT_NE(button, nullptr);
    using Press = DuzuzuzEzazavConfiguration::Press;
    EXPECT_EQ(button->pattern, (std::vector<std::vector<Press>>{{Press::Short, Press::Long}, {Press::Long}}));
    EXPECT_EQ(button->promotionCode, "CODE");
}

namespace {
class DuzuzuzEzazavSimulation : public ::testing::Test {
protected:
    ~DuzuzuzEzazavSimulation() override { GameData::Reset(); }
};
}  // namespace

// Faults caught: the shipped file not loading as this machine; statistics that count the wrong
// ladder's step or lose the machine's groups on a merge or a save and load.
TEST_F(DuzuzuzEzazavSimulation, TheShippedMachineFillsItsGroupsAndMergesThem) {
    const platform::Resources data(KV_DATA_DIR);
    auto machine = MakeDuzuzuzEzazavSimulatedMachine(data, "slots/duzuzuzezazav.json", 3);
    machinerules::PlaySpins(machine, 3000);
    const auto& stats = dynamic_cast<const DuzuzuzEzazavSimulationData&>(*machine.data);
    EXPECT_GT(stats.FreeSpinRounds, 0);
    EXPECT_EQ(stats.StandardMultipliers().Count, 3000);
    EXPECT_EQ(stats.BonusMultipliers().Count, stats.FreeSpinRounds);
    EXPECT_EQ(stats.AllMultipliers().Count, stats.Rounds);
    EXPECT_GT(stats.Respins().Max, 0) << "no round cascaded";
    // The shipped ladders: 1, 2, 3, 5 paid and 2, 4, 6, 10 in free spins.
    EXPECT_EQ(stats.StandardMultipliers().Min, 1);
    EXPECT_EQ(stats.BonusMultipliers().Min, 2);
    std::int64_t counted = 0;
    for (const auto& [multiplier, rounds] : stats.MultiplierCounts()) counted += rounds;
    EXPECT_EQ(counted, stats.Rounds);
    const auto groups = stats.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].GroupName, "Respins");
    EXPECT_EQ(groups[1].GroupName, "Multipliers");
    EXPECT_EQ(groups[2].GroupName, "Multipliers Count");
    EXPECT_EQ(groups[2].Entries().front().Title, "x1");

    nlohmann::json saved;
    stats.SaveCounters(saved);
    DuzuzuzEzazavSimulationData loaded;
    loaded.LoadCounters(saved);
    DuzuzuzEzazavSimulationData merged;
    merged.Merge(loaded);
    merged.Merge(stats);
    EXPECT_EQ(merged.Respins().Count, 2 * stats.Respins().Count);
    EXPECT_EQ(merged.BonusMultipliers().TotalValue, 2 * stats.BonusMultipliers().TotalValue);
    EXPECT_EQ(merged.MultiplierCounts().at(1), 2 * stats.MultiplierCounts().at(1));
    EXPECT_EQ(merged.Respins().Max, stats.Respins().Max);
}
