// ZazidoDuRuvav's rules on a small file of its own (three reels of four rows, a line per row): chains
// of scripted rounds through one controller, since the wild count lives from round to round; the file
// checks that refuse what the machine cannot play; and the simulator's machine and statistics on the
// shipped file.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../common/MachineRulesFixture.h"
#include "foundation/GameData.h"
#include "platform/services/Resources.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/ZazidoDuRuvav/KOKSlotController.h"
#include "slots/machines/ZazidoDuRuvav/KokSlotSimulationData.h"
#include "slots/machines/ZazidoDuRuvav/ZazidoDuRuvavSimulatedMachine.h"

using namespace game;

namespace {

// W is the machine's wild, V a second WILD symbol that is counted but never stays; A pays 100 % of
// the bet for three; B, C and D pay nothing; F is the free-spins scatter. The jackpot is 50 bets.
const char* const kFile = R"({
  "slotData": {"id": 22, "name": "Rules", "scene": "ZazidoDuRuvav"},
  "reelsSizes": [4, 4, 4],
  "symbols": [
    {"symbolName": "W", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "V", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,100"},
    {"symbolName": "B", "payouts": "0"},
    {"symbolName": "C", "payouts": "0"},
    {"symbolName": "D", "payouts": "0"},
    {"symbolName": "F", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0], [1, 1, 1], [2, 2, 2], [3, 3, 3]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "C", "weightPerReel": [0, 0, 0]}, {"symbolName": "D", "weightPerReel": [0, 0, 0]}, {"symbolName": "F", "weightPerReel": [0, 0, 0]}, {"symbolName": "V", "weightPerReel": [0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "C", "weightPerReel": [0, 0, 0]}, {"symbolName": "D", "weightPerReel": [0, 0, 0]}, {"symbolName": "F", "weightPerReel": [0, 0, 0]}, {"symbolName": "V", "weightPerReel": [0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0]}]}
  },
  "machine": {"wildSymbol": "W", "wildJackpotMultiplier": 50}
})";

class Controller final : public KOKSlotController {
public:
    using KOKSlotController::KOKSlotController;
    using KOKSlotController::PlayRound;
};

// The controller over the small file, every cell drawn from the script.
struct Scripted {
    Scripted() : scripted(*rig.machine.config), controller(Services(rig, scripted), &scripted) { controller.Create(); }
    static KVSlotController::Services Services(machinerules::Rig<KOKSlotConfig>& rig, slotstest::ScriptedSymbolsProvider& scripted) {
        auto services = rig.Services();
        services.symbolsProvider = &scripted;
        return services;
    }
    machinerules::Rig<KOKSlotConfig> rig{kFile};
    slotstest::ScriptedSymbolsProvider scripted;
    Controller controller;
};

// A paid round without a line: rows B C D, C D B, D B C, B C D.
constexpr const char* kPlainFill = "BCDBCDBCDBCD";

struct Round {
    std::int64_t freeSpins;
    // The cells the round draws, reel by reel and top to bottom: all twelve, or those left empty
    // by the wilds that stayed (they fall to the bottom of their reels).
    std::string draws;
    std::int32_t wildsCounted;  // the count kept for the next round
    bool increased;
    bool jackpot;
    std::int64_t coins;
    std::size_t passes;
};

struct Chain {
    const char* what;
    std::vector<Round> rounds;
};

std::string Names(const SlotGrid& grid) {
    std::string text;
    for (const auto& reel : grid)
        for (const auto& cell : reel) text += cell.Symbol() != nullptr ? cell.Symbol()->symbolName : "_";
    return text;
}

}  // namespace

// Faults caught: wilds kept into the first free spin, after a count that did not rise, or after the
// jackpot; the jackpot paid for a count that fell to 9 or jumped past it, or not paid from 8 to 9, or
// at another size than bet x multiplier; wild lines left on the grid in a paid round, or destroyed
// (and the cascade going on) in free spins.
TEST(ZazidoDuRuvavRules, ScriptedChains) {
    const Chain chains[] = {
        {"the first free spin keeps no wild; an equal count carries nothing on",
         {{0, "WWBBCDBCDBCD", 0, false, false, 0, 1},  // wilds in a paid round are not counted
          {1, "WWBBCDBCDBCD", 2, true, false, 0, 1},   // all twelve drawn: nothing stayed
          {1, "BBCDBCDBCD", 0, false, false, 0, 1},    // the two stayed, ten drawn; the count is equal
          {1, "BCDBCDBCDBCD", 0, false, false, 0, 1}}},  // nothing stays after an equal count
        {"8 to 9 wins bet x multiplier and resets",
         {{0, kPlainFill, 0, false, false, 0, 1},
          {1, "WWWWWWWWBCDB", 8, true, false, 0, 1},
          {1, "WBCD", 0, false, true, 5000, 1},
          {1, kPlainFill, 0, false, false, 0, 1}}},
        {"9 after 10 wins none",
         {{0, kPlainFill, 0, false, false, 0, 1},
          {1, "WWWWWWWWVVBC", 10, true, false, 0, 1},
          {1, "VBCD", 0, false, false, 0, 1},  // the Vs left: 9 wilds, fewer than 10
          {1, kPlainFill, 0, false, false, 0, 1}}},
        {"10 straight from 7 wins none, and the chain goes on",
         {{0, kPlainFill, 0, false, false, 0, 1},
          {1, "WWWWWWWBBCDB", 7, true, false, 0, 1},
          {1, "WWWBC", 10, true, false, 0, 1},
          {1, "BC", 0, false, false, 0, 1}}},
        // Row 0 reads W A A: paid, then W, A and A are destroyed and B C D falls in.
        {"a paid round's wild line is destroyed", {{0, "WBCDACDBADBCBCD", 0, false, false, 100, 2}}},
        // The same line in a free spin is paid and stays: nothing to destroy, the cascade ends.
        {"a free-spin pass with only wild hits pays them and ends",
         {{0, kPlainFill, 0, false, false, 0, 1}, {1, "WBCDACDBADBC", 1, true, false, 100, 1}}},
    };
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.what);
        Scripted machine;
        auto& scripted = machine.scripted;
        auto& controller = machine.controller;
        for (std::size_t i = 0; i < chain.rounds.size(); ++i) {
            SCOPED_TRACE("round " + std::to_string(i));
            const auto& expected = chain.rounds[i];
            scripted.next = expected.draws;
            scripted.requests.clear();
            const auto played = controller.PlayRound(100, 100, expected.freeSpins, nullptr);
            const auto& round = dynamic_cast<const KOKSlotRoundResult&>(*played);
            EXPECT_EQ(scripted.requests.size(), expected.draws.size());
            EXPECT_TRUE(scripted.next.empty());
            EXPECT_EQ(controller.PreviousWildSymbolsOnScreen(), expected.wildsCounted);
            EXPECT_EQ(round.WildSymbolsIncreasedSincePreviousRound, expected.increased);
            EXPECT_EQ(round.WildJackpot, expected.jackpot);
            EXPECT_EQ(controller.WildJackpotInPreviousRound(), expected.jackpot);
            EXPECT_EQ(round.WonCoins(), expected.coins);
            EXPECT_EQ(round.FallingSymbolsRoundResult.Respins().size(), expected.passes);
            EXPECT_EQ(Names(round.FirstDraw), Names(round.FallingSymbolsRoundResult.FinalSymbolsState()));
            EXPECT_FALSE(round.HasBonusGameResult());
        }
    }
}

// Only the final grid's scatters count, and they pay spins, not coins: two drawn, a third falls in.
TEST(ZazidoDuRuvavRules, FreeSpinsComeFromTheFinalGridsScatters) {
    Scripted machine;
    auto& scripted = machine.scripted;
    auto& controller = machine.controller;
    // Row 0 reads A A A above the scatters of reels 1 and 2; the refills bring D, F and D.
    scripted.next = std::string("ABCD") + "AFDB" + "AFBC" + "DFD";
    const auto played = controller.PlayRound(100, 100, 0, nullptr);
    EXPECT_EQ(played->WonFreeSpins(), 2);
    EXPECT_EQ(played->WonCoins(), 100);
}

// Fault caught: a win product that wraps instead of failing the round before the spin is charged.
TEST(ZazidoDuRuvavRules, AnOverflowingWinFailsTheRound) {
    for (const bool jackpot : {false, true}) {
        SCOPED_TRACE(jackpot ? "the jackpot" : "a line");
        Scripted machine;
        auto& scripted = machine.scripted;
        auto& controller = machine.controller;
        std::int64_t bet = std::numeric_limits<std::int64_t>::max() / 10;
        if (jackpot) {
            scripted.next = std::string(kPlainFill) + "WWWWWWWWBCDB" + "WBCD";
            controller.PlayRound(1, 1, 0, nullptr);
            controller.PlayRound(1, 1, 1, nullptr);
            bet = std::numeric_limits<std::int64_t>::max() / 40;  // x 50 wraps, the lines pay nothing
        } else {
            scripted.next = "ABCDACDBADBCBCD";
        }
        EXPECT_THROW(controller.PlayRound(bet, 0, jackpot ? 1 : 0, nullptr), std::overflow_error);
    }
}

// Faults caught: a wild that is no WILD symbol of the file (never counted for the jackpot), a negative
// jackpot, or a file without the free-spin draw, accepted at load.
TEST(ZazidoDuRuvavRules, FilesTheMachineCannotPlayAreRefusedAtTheirFields) {
    using nlohmann::json;
    machinerules::ExpectRefusedAtTheirFields<KOKSlotConfig>(
        kFile, {
                   {"machine.wildSymbol", [](json& j) { j["machine"]["wildSymbol"] = "A"; }},
                   {"machine.wildSymbol", [](json& j) { j["machine"]["wildSymbol"] = "X"; }},
                   {"machine.wildJackpotMultiplier", [](json& j) { j["machine"]["wildJackpotMultiplier"] = -1; }},
                   {"machine.wildJackpotMultiplier", [](json& j) { j["machine"].erase("wildJackpotMultiplier"); }},
                   {"symbolsProviders.freeSpins", [](json& j) { j["symbolsProviders"].erase("freeSpins"); }},
               });
}

namespace {
class ZazidoDuRuvavSimulation : public ::testing::Test {
protected:
    ~ZazidoDuRuvavSimulation() override { GameData::Reset(); }
};
}  // namespace

// Faults caught: the shipped file not loading as this machine; statistics that lose the machine's
// groups on a merge or a save and load, or count another machine's rounds.
TEST_F(ZazidoDuRuvavSimulation, TheShippedMachineFillsItsGroupsAndMergesThem) {
    const platform::Resources data(KV_DATA_DIR);
    auto machine = MakeZazidoDuRuvavSimulatedMachine(data, "slots/zazidoduruvav.json", 3);
    machinerules::PlaySpins(machine, 3000);
    const auto& stats = dynamic_cast<const KokSlotSimulationData&>(*machine.data);
    EXPECT_GT(stats.FreeSpinRounds, 0);
    EXPECT_EQ(stats.NormalPasses().Count, 3000);
    EXPECT_GT(stats.NormalPasses().Max, 1) << "no paid round cascaded";
    EXPECT_GT(stats.FreeSpinWilds().TotalValue, 0);
    const auto groups = stats.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].GroupName, "Respins");
    EXPECT_EQ(groups[0].Entries()[0].Title, "Respins per single normal spin (including initial spin) ");
    EXPECT_EQ(groups[1].GroupName, "Wilds");
    EXPECT_EQ(groups[2].GroupName, "Wild Jackpot");
    EXPECT_EQ(groups[2].Entries()[1].Title, "WJ per spin");

    nlohmann::json saved;
    stats.SaveCounters(saved);
    KokSlotSimulationData loaded;
    loaded.LoadCounters(saved);
    KokSlotSimulationData merged;
    merged.Merge(loaded);
    merged.Merge(stats);
    EXPECT_EQ(merged.FreeSpinWilds().Count, 2 * stats.FreeSpinWilds().Count);
    EXPECT_EQ(merged.NormalPasses().TotalValue, 2 * stats.NormalPasses().TotalValue);
    EXPECT_EQ(merged.WildJackpots(), 2 * stats.WildJackpots());
    EXPECT_EQ(merged.Profit, 2 * stats.Profit);

    // Another machine's round is refused by name.
    SimpleSlotRoundResult other({}, {}, {}, 100);
    try {
        merged.AddRoundResult(*machine.controller, other, 0, false);
        ADD_FAILURE() << "another machine's round was counted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "SlotRoundResult is of an invalid type");
    }
}
