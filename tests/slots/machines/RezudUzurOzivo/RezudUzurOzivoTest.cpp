// RezudUzurOzivo's rules: the jackpot symbol's first chain is taken out of the line wins and pays the
// mini jackpot on a mini line, else the major on a major line, from the hundreds of the round's own
// bet; files whose jackpot symbol or lines the machine cannot hold are refused at load; and the
// statistics count the jackpots and add up across workers and saved runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSimulatedMachine.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSimulationData.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows. J is the jackpot symbol (three pay 100), K matches J through its alias but
// is another symbol, A and B pay nothing. Line [1,1,1] is in both jackpot lists; the diagonal in none.
const char* const TinyJackpots = R"({
  "slotData": {"id": 77, "name": "Tiny Jackpots", "scene": "TinyJackpots"},
  "reelsSizes": [3, 3, 3],
  "symbols": [
    {"symbolName": "J", "payouts": "0,0,100"},
    {"symbolName": "K", "payouts": "0,0,100", "matchingSymbolNameAlias": "J"},
    {"symbolName": "A", "payouts": "0,0,0"},
    {"symbolName": "B", "payouts": "0,0,0"}
  ],
  "lines": [[1, 1, 1], [0, 0, 0], [2, 2, 2], [0, 1, 2]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [3, 3, 3]}, {"symbolName": "B", "weightPerReel": [3, 3, 3]},
      {"symbolName": "J", "weightPerReel": [1, 1, 1]}, {"symbolName": "K", "weightPerReel": [0, 0, 0]}]}},
  "machine": {"miniJackpotMultiplier": 500, "majorJackpotMultiplier": 2000, "jackpotSymbol": "J",
              "miniJackpotLines": [[0, 0, 0], [1, 1, 1]], "majorJackpotLines": [[1, 1, 1], [2, 2, 2]]}
})";

class Controller final : public RezudUzurOzivoSlotController {
public:
    using RezudUzurOzivoSlotController::PlayRound;
    using RezudUzurOzivoSlotController::RezudUzurOzivoSlotController;
};

class RezudUzurOzivoTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }

    SlotMachineData machine = machinerules::Load<RezudUzurOzivoConfiguration>(TinyJackpots);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// Would catch a jackpot from another bet than the round's, a jackpot chain that also pays its line, the
// wrong list winning, a second chain dropped, and an alias taken for the jackpot symbol.
TEST_F(RezudUzurOzivoTest, TheFirstJackpotChainWinsItsLinesJackpotFromTheRoundsBet) {
    struct Case {
        const char* what;
        std::vector<std::string> screen;  // reels, top row first
        std::int64_t bet;
        bool jackpotHit, mini, major;
        std::int64_t jackpot, coins;
        std::size_t lineHits;
    };
    const Case cases[] = {
        {"bet 250, mini 500: 2 hundreds", {"JAB", "JAB", "JAB"}, 250, true, true, false, 1000, 1000, 0},
        {"a bet below 100", {"JAB", "JAB", "JAB"}, 50, true, true, false, 0, 0, 0},
        {"neither list: the chain is dropped", {"JAB", "AJB", "ABJ"}, 100, true, false, false, 0, 0, 0},
        {"both lists: the mini", {"AJB", "AJB", "AJB"}, 100, true, true, false, 500, 500, 0},
        {"a major line", {"ABJ", "ABJ", "ABJ"}, 100, true, false, true, 2000, 2000, 0},
        {"two chains: the second pays its line", {"JAJ", "JAJ", "JAJ"}, 100, true, true, false, 500, 600, 1},
        {"the alias is not the jackpot symbol", {"AKB", "AKB", "AKB"}, 100, false, false, false, 0, 100, 1},
    };
    Controller controller(Services());
    controller.SimulationSetBet(100'000);  // the values of another bet must not be paid
    for (const auto& c : cases) {
        base.screenQueue = {c.screen};
        const auto round = std::dynamic_pointer_cast<const RezudUzurOzivoRoundResult>(controller.PlayRound(c.bet, c.bet, 0, nullptr));
        ASSERT_NE(round, nullptr) << c.what;
        EXPECT_EQ(round->JackpotLineHit() != nullptr, c.jackpotHit) << c.what;
        EXPECT_EQ(round->IsMiniJackpot, c.mini) << c.what;
        EXPECT_EQ(round->IsMajorJackpot, c.major) << c.what;
        EXPECT_EQ(round->JackpotValue, c.jackpot) << c.what;
        EXPECT_EQ(round->WonCoins(), c.coins) << c.what;
        EXPECT_EQ(round->LineHitResults.size(), c.lineHits) << c.what;
        EXPECT_TRUE(round->ScatterHitResults.empty()) << c.what;
        EXPECT_EQ(round->WonFreeSpins(), 0) << c.what;
    }
    // Two chains: the first in the checker's order (the top line) is the jackpot's.
    base.screenQueue = {{"JAJ", "JAJ", "JAJ"}};
    const auto two = std::dynamic_pointer_cast<const RezudUzurOzivoRoundResult>(controller.PlayRound(100, 100, 0, nullptr));
    ASSERT_NE(two->JackpotLineHit(), nullptr);
    EXPECT_EQ(two->JackpotLineHit()->LineIndex, 1);
    EXPECT_EQ(two->LineHitResults.at(0).LineIndex, 2);
}

TEST_F(RezudUzurOzivoTest, SimulationSetBetTakesTheHundredsOfTheBet) {
    Controller controller(Services());
    controller.SimulationSetBet(250);
    EXPECT_EQ(controller.MiniJackpotValue(), 1000);
    EXPECT_EQ(controller.MajorJackpotValue(), 4000);
    controller.SimulationSetBet(99);
    EXPECT_EQ(controller.MiniJackpotValue(), 0);
    EXPECT_EQ(controller.MajorJackpotValue(), 0);
}

// A jackpot symbol or line the machine cannot hold, and bonus purchase, are refused naming the field.
TEST(RezudUzurOzivoFileTest, JackpotsTheMachineCannotHoldAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<RezudUzurOzivoConfiguration>(
        TinyJackpots,
        {
            {"machine.jackpotSymbol", [](RawJson& j) { j["machine"]["jackpotSymbol"] = "Q"; }},
            {"machine.miniJackpotLines[0]", [](RawJson& j) { j["machine"]["miniJackpotLines"][0] = {0, 0}; }},
            {"machine.majorJackpotLines[1][2]", [](RawJson& j) { j["machine"]["majorJackpotLines"][1][2] = 3; }},
            {"machine.majorJackpotMultiplier", [](RawJson& j) { j["machine"]["majorJackpotMultiplier"] = -1; }},
            {"machine", [](RawJson& j) { j.erase("machine"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Would catch jackpots missing from the report, and counters lost when workers merge or a run is saved.
TEST(RezudUzurOzivoSimulationTest, TheShippedMachineCountsItsJackpotsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeRezudUzurOzivoSimulatedMachine(data, "slots/rezuduzurozivo.json", 3);
    auto second = MakeRezudUzurOzivoSimulatedMachine(data, "slots/rezuduzurozivo.json", 4);
    machinerules::PlaySpins(first, 40'000);
    machinerules::PlaySpins(second, 40'000);
    auto& a = dynamic_cast<RezudUzurOzivoSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const RezudUzurOzivoSimulationData&>(*second.data);
    EXPECT_GT(a.MiniJackpots() + b.MiniJackpots(), 0);
    EXPECT_EQ(a.FreeSpinRounds, 0);
    const auto mini = a.MiniJackpots() + b.MiniJackpots();
    const auto major = a.MajorJackpots() + b.MajorJackpots();
    a.Merge(b);
    EXPECT_EQ(a.MiniJackpots(), mini);
    EXPECT_EQ(a.MajorJackpots(), major);

    nlohmann::json saved;
    a.SaveCounters(saved);
    RezudUzurOzivoSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.MiniJackpots(), mini);
    EXPECT_EQ(loaded.Rounds, a.Rounds);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Jackpot");
    ASSERT_EQ(groups[0].Entries().size(), 2u);
    EXPECT_EQ(groups[0].Entries()[0].Title, "Major jackpot hits: ");
    EXPECT_EQ(groups[0].Entries()[1].Value, std::to_string(mini));
    struct OtherMachine final : BaseSlotSimulationData {
        std::vector<SimulatorStatGroup> GetAdditionalStatGroups() const override { return {}; }
    };
    EXPECT_THROW(a.Merge(OtherMachine()), std::invalid_argument);
}
