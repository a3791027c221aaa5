// RodAzudedi's rules: the jackpot symbol pays its scatter payout by count and five or more make a
// jackpot round; a free-spin scatter draws the card game, whose multiplier multiplies the free spins
// won; free rounds pay double, a retrigger multiplying again; the loader refuses a jackpot symbol that
// is not a scatter of the file and a file without cards; an overflowing win fails the round; and the
// statistics report the games and the jackpots.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/RodAzudedi/RodAzudediSimulatedMachine.h"
#include "slots/machines/RodAzudedi/RodAzudediSimulationData.h"
#include "slots/machines/RodAzudedi/RodAzudediSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50 % of the bet, B nothing, J the
// jackpot scatter (4 pay 100 %, 5 or more 1000 %), S the free-spin scatter (10 spins for three). The
// three cards weigh 1 each, so a draw of k reveals card k: × 1, × 2, × 3.
RawJson TinyFile() {
    return RawJson::parse(R"({
      "slotData": {"id": 86, "name": "Tiny Jackpot", "scene": "TinyJackpot"},
      "reelsSizes": [3, 3, 3],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50"},
        {"symbolName": "B", "payouts": "0,0,0"},
        {"symbolName": "J", "payouts": "0,0,0,100,1000", "matchType": "SCATTER", "payoutType": "COINS"},
        {"symbolName": "S", "payouts": "0,0,10", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
      ],
      "lines": [[1, 1, 1]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {
        "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "J", "weightPerReel": [0, 0, 0]},
          {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}},
      "machine": {"jackpotSymbol": "J", "bonusGameConfig": {"cardsCount": 9, "multipliers": [
        {"multiplier": 1, "weight": 1, "multiplierSprite": "x1"},
        {"multiplier": 2, "weight": 1, "multiplierSprite": "x2"},
        {"multiplier": 3, "weight": 1, "multiplierSprite": "x3"}]}}
    })");
}

using Machine = machinerules::ScriptedMachine<RodAzudediConfiguration, RodAzudediRoundResult>;

const std::vector<std::string> kWin = {"BAB", "BAB", "BAB"};      // 50 % of the bet
const std::vector<std::string> kFreeSpins = {"SAS", "BAB", "SAB"}; // three S and the line

}  // namespace

// Would catch the jackpot flag set from four symbols, the jackpot paying more than the scatter's own
// payout, or the paid round doubled.
TEST(RodAzudediTest, FourJackpotSymbolsPayTheirScatterAndFiveMakeAJackpotRound) {
    struct Case {
        std::vector<std::string> screen;
        bool jackpot;
        std::int64_t coins;
    };
    const Case cases[] = {
        {{"JAJ", "BAJ", "JAB"}, false, 50 + 100},
        {{"JAJ", "JAJ", "JAB"}, true, 50 + 1000},
        {{"JAJ", "JAJ", "JAJ"}, true, 50 + 1000},
    };
    Machine m(TinyFile());
    RodAzudediSlotController controller(m.Services(), m.random);
    for (const auto& c : cases) {
        m.base.screenQueue = {c.screen};
        const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
        EXPECT_EQ(Machine::At(full, 0).IsJackpot, c.jackpot) << c.screen[0] << c.screen[1] << c.screen[2];
        EXPECT_EQ(full.WonCoins, c.coins) << c.screen[0] << c.screen[1] << c.screen[2];
    }
}

// Would catch the card multiplier left off the free spins or put on the coins, free rounds paid
// single, or a retrigger not drawing its own card game.
TEST(RodAzudediTest, TheCardMultipliesTheFreeSpinsAndFreeRoundsPayDouble) {
    Machine m(TinyFile());
    RodAzudediSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kFreeSpins};
    for (int i = 0; i < 30; ++i) m.base.screenQueue.push_back(i == 29 ? kFreeSpins : kWin);
    for (int i = 0; i < 20; ++i) m.base.screenQueue.push_back(kWin);
    m.script->QueueInts({3, 3, 3, 2, 2, 2});  // × 3, then the retrigger's × 2
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 1u + 30u + 20u);
    EXPECT_EQ(Machine::At(full, 0).WonFreeSpins(), 30);
    EXPECT_EQ(Machine::At(full, 0).RoundMultiplier, 1);
    EXPECT_EQ(Machine::At(full, 30).WonFreeSpins(), 20);
    EXPECT_EQ(Machine::At(full, 1).RoundMultiplier, 2);
    EXPECT_EQ(full.WonCoins, 50 + 50 * 100);
}

TEST(RodAzudediTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyFile();
    file["symbols"][0]["payouts"] = "0,0,4000000000000000000";
    Machine m(file);
    RodAzudediSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kFreeSpins};
    for (int i = 0; i < 10; ++i) m.base.screenQueue.push_back(kWin);
    m.script->QueueInts({1, 1, 1});
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

// Each refused file would count a jackpot the screen cannot hold, fail its first card game, or sell
// a game the machine has not got.
TEST(RodAzudediFileTest, AJackpotThatIsNoScatterOfTheFileOrAFileWithoutCardsIsRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<RodAzudediConfiguration>(
        TinyFile().dump(),
        {
            {"machine.jackpotSymbol", [](RawJson& j) { j["machine"]["jackpotSymbol"] = "A"; }},
            {"machine.jackpotSymbol", [](RawJson& j) { j["machine"]["jackpotSymbol"] = "GOLD"; }},
            {"machine.jackpotSymbol", [](RawJson& j) { j["machine"].erase("jackpotSymbol"); }},
            {"machine.bonusGameConfig", [](RawJson& j) { j["machine"].erase("bonusGameConfig"); }},
            {"machine.bonusGameConfig", [](RawJson& j) { j["machine"]["bonusGameConfig"]["multipliers"] = RawJson::array(); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Would catch games or jackpots missing from the report or lost in a merge or a save.
TEST(RodAzudediSimulationTest, TheShippedMachineReportsItsCardGamesAndJackpotsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeRodAzudediSimulatedMachine(data, "slots/rodazudedi.json", 3);
    auto second = MakeRodAzudediSimulatedMachine(data, "slots/rodazudedi.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<RodAzudediSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const RodAzudediSimulationData&>(*second.data);
    ASSERT_GT(a.BonusHits(), 0);
    const auto hits = a.BonusHits() + b.BonusHits();
    const auto jackpots = a.JackpotHits() + b.JackpotHits();
    a.Merge(b);
    nlohmann::json saved;
    a.SaveCounters(saved);
    RodAzudediSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusHits(), hits);
    EXPECT_EQ(loaded.JackpotHits(), jackpots);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2].GroupName, "Jackpot");
    EXPECT_EQ(groups[2].Entries()[0].Title, "Jackpot hits");
    EXPECT_EQ(groups[2].Entries()[0].Value, std::to_string(jackpots));
}
