// VudiraDadurude's rules: jackpot symbols inserted by chance in paid rounds only, the jackpot flag from
// the inserted number alone, the gift bonus drawn until the first empty gift or the required count and
// paid with the division first, a bonus in a free spin, an inserted symbol covering the bonus scatter,
// a chance of 0 that never hits, an overflowing bonus failing the round; the files the loader refuses;
// and the statistics.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSimulatedMachine.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSimulationData.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50 % of the bet, B nothing, J the
// jackpot symbol (a coin scatter that pays nothing on the screen; its payouts are the bonus's), G the
// bonus-game scatter (one opens the gifts) and S the free-spin scatter. Five jackpot symbols make a
// jackpot; a paid round gets some with a chance of 2.5 %, the quantity drawn from 1, 4 and 5 (a draw
// of k picks entry k); every gift holds one with a chance of 50 %.
RawJson TinyFile() {
    return RawJson::parse(R"({
      "slotData": {"id": 87, "name": "Tiny Gifts", "scene": "TinyGifts"},
      "reelsSizes": [3, 3, 3],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50"},
        {"symbolName": "B", "payouts": "0,0,0"},
        {"symbolName": "J", "payouts": "0,0,0,0,0", "matchType": "SCATTER", "payoutType": "COINS"},
        {"symbolName": "G", "payouts": "1,1,1", "matchType": "SCATTER", "payoutType": "BONUS_GAME"},
        {"symbolName": "S", "payouts": "0,0,3", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
      ],
      "lines": [[1, 1, 1]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {
        "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "G", "weightPerReel": [0, 0, 0]},
          {"symbolName": "J", "weightPerReel": [0, 0, 0]}, {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}},
      "machine": {"requiredNumberOfJackpotSymbolsToWinJackpot": 5, "jackpotSymbolName": "J",
        "anyJackpotSymbolDrawChanceInPercents": 2.5,
        "numberOfDrawnJackpotSymbolsConfig": [{"quantity": 1, "weight": 1}, {"quantity": 4, "weight": 1},
          {"quantity": 5, "weight": 1}],
        "bonusGameConfig": {"jackpotSymbolsHitChances": {"keys": [{"time": 0, "value": 50}, {"time": 4, "value": 50}]}}}
    })");
}

using Machine = machinerules::ScriptedMachine<VudiraDadurudeConfiguration, VudiraDadurudeRoundResult>;
using Round = VudiraDadurudeRoundResult::BonusGameRound;

std::shared_ptr<const VudiraDadurudeRoundResult> Play(VudiraDadurudeSlotController& controller, std::int64_t bet,
                                                      std::int64_t freeSpins) {
    return std::dynamic_pointer_cast<const VudiraDadurudeRoundResult>(controller.PlayRound(bet, bet, freeSpins, nullptr));
}

int Count(const SlotGrid& grid, const std::string& name) {
    int n = 0;
    for (const auto& reel : grid)
        for (const auto& cell : reel) n += cell.Symbol()->symbolName == name ? 1 : 0;
    return n;
}

}  // namespace

// Would catch free spins getting jackpot symbols (or drawing the roll at all), the chance compared
// with < or on the wrong scale, the flag taken from the screen's own jackpot symbols instead of the
// inserted number, two insertions on one cell, and a first empty gift that still pays or opens another.
TEST(VudiraDadurudeTest, JackpotSymbolsAreInsertedByChanceInPaidRoundsAndTheGiftsDrawTheirCourse) {
    struct Case {
        const char* what;
        std::int64_t freeSpins;
        std::vector<std::string> screen;
        std::vector<double> reals;
        std::vector<std::int64_t> ints;
        std::int32_t inserted;
        bool flagged;
        int jackpotSymbols;
        std::vector<Round> bonus;  // empty: no bonus
    };
    const Case cases[] = {
        {"free spin", 1, {"BAB", "BAB", "BAB"}, {}, {}, 0, false, 0, {}},
        {"r at the chance", 0, {"BAB", "BAB", "BAB"}, {0.025}, {2, 0, 0, 0, 0}, 4, false, 4, {}},
        {"r above the chance", 0, {"BAB", "BAB", "BAB"}, {0.0251}, {}, 0, false, 0, {}},
        {"five inserted", 0, {"BAB", "BAB", "BAB"}, {0.025}, {3, 0, 0, 0, 0, 0}, 5, true, 5, {}},
        {"four beside a drawn fifth", 0, {"BAB", "BAB", "BBJ"}, {0.025}, {2, 0, 0, 0, 0}, 4, false, 5, {}},
        {"first gift empty", 0, {"GAB", "BAB", "BAB"}, {0.5, 0.9}, {}, 0, false, 0, {{false, 0, false}}},
    };
    for (const auto& c : cases) {
        Machine m(TinyFile());
        VudiraDadurudeSlotController controller(m.Services(), m.random);
        m.base.screenQueue = {c.screen};
        for (const double r : c.reals) m.script->QueueReal(r);
        for (const auto i : c.ints) m.script->QueueInt(i);
        const auto round = Play(controller, 100, c.freeSpins);
        EXPECT_EQ(m.script->Remaining(), 0u) << c.what;
        EXPECT_EQ(round->NumberOfJackpotSymbolsInDraw, c.inserted) << c.what;
        EXPECT_EQ(round->IsJackpotHitInNormalGame, c.flagged) << c.what;
        EXPECT_EQ(Count(round->FirstDraw, "J"), c.jackpotSymbols) << c.what;
        ASSERT_EQ(round->HasBonusGameResult(), !c.bonus.empty()) << c.what;
        if (c.bonus.empty()) continue;
        const auto& rounds = round->BonusGameResult()->BonusGameRounds;
        ASSERT_EQ(rounds.size(), c.bonus.size()) << c.what;
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            EXPECT_EQ(rounds[i].JackpotSymbolCollectedInCurrentRound, c.bonus[i].JackpotSymbolCollectedInCurrentRound) << c.what;
            EXPECT_EQ(rounds[i].SumOfCurrentlyCollectedJackpotSymbols, c.bonus[i].SumOfCurrentlyCollectedJackpotSymbols) << c.what;
            EXPECT_EQ(rounds[i].IsJackpot, c.bonus[i].IsJackpot) << c.what;
        }
        EXPECT_EQ(round->BonusGameResult()->WonCoins, 0) << c.what;
        EXPECT_EQ(round->WonCoins(), 50) << c.what;
    }
}

// Would catch the game drawing a gift past the required count, the last round not marked, and the
// win computed as payout × bet / 100 (3875) instead of (payout / 100) × bet.
TEST(VudiraDadurudeTest, SureGiftsCollectUpToTheRequiredCountAndPayTheBetTimesTheTruncatedPayout) {
    auto file = TinyFile();
    file["machine"]["requiredNumberOfJackpotSymbolsToWinJackpot"] = 4;
    file["machine"]["numberOfDrawnJackpotSymbolsConfig"] = RawJson::parse(R"([{"quantity": 1, "weight": 1}])");
    file["machine"]["bonusGameConfig"]["jackpotSymbolsHitChances"]["keys"] = RawJson::parse(R"([{"time": 0, "value": 100}])");
    file["symbols"][2]["payouts"] = "100,200,300,1550";
    Machine m(file);
    VudiraDadurudeSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {{"GBB", "BBB", "BBB"}};
    m.script->QueueReal(0.9);
    for (int i = 0; i < 4; ++i) m.script->QueueReal(1.0);
    const auto round = Play(controller, 250, 0);
    ASSERT_TRUE(round->HasBonusGameResult());
    const auto& rounds = round->BonusGameResult()->BonusGameRounds;
    ASSERT_EQ(rounds.size(), 4u);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        EXPECT_TRUE(rounds[i].JackpotSymbolCollectedInCurrentRound);
        EXPECT_EQ(rounds[i].SumOfCurrentlyCollectedJackpotSymbols, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(rounds[i].IsJackpot, i == 3);
    }
    EXPECT_EQ(round->BonusGameResult()->WonCoins, 3750);
    EXPECT_EQ(round->WonCoins(), 3750);
}

// Would catch a bonus left out of a free spin's coins, and a bonus opened from the scatter an inserted
// jackpot symbol has covered.
TEST(VudiraDadurudeTest, AFreeSpinBonusAddsToItsRoundAndAnInsertedSymbolCanCoverTheBonusScatter) {
    auto file = TinyFile();
    file["symbols"][2]["payouts"] = "700,0,0,0,0";
    Machine m(file);
    VudiraDadurudeSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {{"GAB", "BAB", "BAB"}, {"GAB", "BAB", "BAB"}};
    m.script->QueueReal(0.1).QueueReal(0.9);  // one gift collected, then an empty one
    const auto free = Play(controller, 100, 2);
    ASSERT_TRUE(free->HasBonusGameResult());
    EXPECT_EQ(free->WonCoins(), 50 + 700);

    m.script->QueueReal(0.01).QueueInts({1, 0});  // one jackpot symbol, on the first cell
    const auto covered = Play(controller, 100, 0);
    EXPECT_EQ(m.script->Remaining(), 0u);
    EXPECT_EQ(covered->FirstDraw[0][0].Symbol()->symbolName, "J");
    EXPECT_FALSE(covered->HasBonusGameResult());
}

// Would catch a chance of 0 that still hits on a roll of exactly 0, in the paid round or in a gift.
TEST(VudiraDadurudeTest, AChanceOfZeroNeverHitsEvenOnARollOfZero) {
    auto file = TinyFile();
    file["machine"]["anyJackpotSymbolDrawChanceInPercents"] = 0;
    file["machine"]["bonusGameConfig"]["jackpotSymbolsHitChances"]["keys"] = RawJson::parse(R"([{"time": 0, "value": 0}])");
    Machine m(file);
    VudiraDadurudeSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {{"GAB", "BAB", "BAB"}};
    m.script->QueueReal(0).QueueReal(0);
    const auto round = Play(controller, 100, 0);
    EXPECT_EQ(round->NumberOfJackpotSymbolsInDraw, 0);
    ASSERT_TRUE(round->HasBonusGameResult());
    ASSERT_EQ(round->BonusGameResult()->BonusGameRounds.size(), 1u);
    EXPECT_FALSE(round->BonusGameResult()->BonusGameRounds[0].JackpotSymbolCollectedInCurrentRound);
}

TEST(VudiraDadurudeTest, ABonusWinThatWouldWrapFailsTheRound) {
    auto file = TinyFile();
    file["symbols"][2]["payouts"] = "9223372036854775807,0,0,0,0";
    Machine m(file);
    VudiraDadurudeSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {{"GAB", "BAB", "BAB"}};
    m.script->QueueReal(0.9).QueueReal(0.1).QueueReal(0.9);
    EXPECT_THROW(Play(controller, 250, 0), std::overflow_error);
}

// Each refused file would draw an impossible jackpot, look up a symbol that is not there, let the
// weighted draw fail or never end, or sell a game the machine has not got; the curve is constrained as
// it is read, so a value above 100 % is a sure gift.
TEST(VudiraDadurudeFileTest, ImpossibleCountsSymbolsAndTablesAreRefusedAtLoadAndTheCurveIsConstrained) {
    machinerules::ExpectRefusedAtTheirFields<VudiraDadurudeConfiguration>(
        TinyFile().dump(),
        {
            {"machine.requiredNumberOfJackpotSymbolsToWinJackpot",
             [](RawJson& j) { j["machine"]["requiredNumberOfJackpotSymbolsToWinJackpot"] = 0; }},
            {"machine.requiredNumberOfJackpotSymbolsToWinJackpot",
             [](RawJson& j) { j["machine"]["requiredNumberOfJackpotSymbolsToWinJackpot"] = 16; }},
            {"machine.jackpotSymbolName", [](RawJson& j) { j["machine"]["jackpotSymbolName"] = "GOLD"; }},
            {"machine.numberOfDrawnJackpotSymbolsConfig[1].quantity",
             [](RawJson& j) { j["machine"]["numberOfDrawnJackpotSymbolsConfig"][1]["quantity"] = 1; }},
            {"machine.numberOfDrawnJackpotSymbolsConfig[2].quantity",
             [](RawJson& j) { j["machine"]["numberOfDrawnJackpotSymbolsConfig"][2]["quantity"] = 6; }},
            {"machine.numberOfDrawnJackpotSymbolsConfig[2].quantity",
             [](RawJson& j) {
                 j["machine"]["requiredNumberOfJackpotSymbolsToWinJackpot"] = 15;
                 j["machine"]["numberOfDrawnJackpotSymbolsConfig"][2]["quantity"] = 10;  // the screen has 9 cells
             }},
            {"machine.numberOfDrawnJackpotSymbolsConfig",
             [](RawJson& j) { j["machine"]["numberOfDrawnJackpotSymbolsConfig"] = RawJson::array(); }},
            {"machine.numberOfDrawnJackpotSymbolsConfig",
             [](RawJson& j) {
                 for (auto& entry : j["machine"]["numberOfDrawnJackpotSymbolsConfig"]) entry["weight"] = 0;
             }},
            {"machine.bonusGameConfig.jackpotSymbolsHitChances.keys",
             [](RawJson& j) {
                 j["machine"]["bonusGameConfig"]["jackpotSymbolsHitChances"]["keys"] =
                     RawJson::parse(R"([{"time": 0, "value": 50}, {"time": 6, "value": 50}, {"time": 7, "value": 50}])");
             }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });

    auto file = TinyFile();
    file["machine"]["bonusGameConfig"]["jackpotSymbolsHitChances"]["keys"] =
        RawJson::parse(R"([{"time": 1, "value": 150}, {"time": 9, "value": 150}])");
    const auto machine = machinerules::Load<VudiraDadurudeConfiguration>(file.dump());
    const auto& chances = static_cast<const VudiraDadurudeConfiguration&>(*machine.config)
                              .BonusGameConfig()
                              .NextJackpotSymbolHitChanceByCollectedJackpotSymbolsCount();
    ASSERT_EQ(chances.size(), 5u);
    for (const auto& [collected, chance] : chances) EXPECT_FLOAT_EQ(chance, 1.0f) << collected;
}

// Would catch jackpots, insertions or bonus games missing from the report or lost in a merge or a save.
TEST(VudiraDadurudeSimulationTest, TheShippedMachineReportsItsJackpotsAndGiftsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeVudiraDadurudeSimulatedMachine(data, "slots/vudiradadurude.json", 3);
    auto second = MakeVudiraDadurudeSimulatedMachine(data, "slots/vudiradadurude.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<VudiraDadurudeSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const VudiraDadurudeSimulationData&>(*second.data);
    ASSERT_GT(a.BonusGames(), 0);
    ASSERT_GT(a.RoundsByInsertedSymbols().size(), 1u);
    const auto games = a.BonusGames() + b.BonusGames();
    const auto jackpots = a.NormalGameJackpots() + b.NormalGameJackpots();
    const auto samples = a.Multiways().Count + b.Multiways().Count;
    a.Merge(b);
    nlohmann::json saved;
    a.SaveCounters(saved);
    VudiraDadurudeSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusGames(), games);
    EXPECT_EQ(loaded.NormalGameJackpots(), jackpots);
    EXPECT_EQ(loaded.Multiways().Count, samples);
    std::int64_t rounds = 0;
    for (const auto& [inserted, count] : loaded.RoundsByInsertedSymbols()) rounds += count;
    EXPECT_EQ(rounds, loaded.Rounds);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].GroupName, "Normal Game");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game");
    EXPECT_EQ(groups[1].Entries()[0].Value, std::to_string(games));
    EXPECT_EQ(groups[2].GroupName, "Multiways");
}
