// ZidezirOziz's rules: a bonus-scatter hit draws the whole card game into the round, which pays its
// base coins + bet × the winning multiplier; bonus scatters without a hit, and coin or free-spin
// scatters, open nothing; a free spin opens the game like the paid round; the loader refuses a file
// without cards; an overflowing win fails the round; and the statistics report the games.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSimulatedMachine.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSimulationData.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50 % of the bet, B nothing, K the
// bonus scatter from three anywhere, S the free-spin scatter (one spin for three). The three cards
// weigh 1 each, so a draw of k reveals card k: × 5, × 10, × 20.
RawJson TinyFile() {
    return RawJson::parse(R"({
      "slotData": {"id": 85, "name": "Tiny Cards", "scene": "TinyCards"},
      "reelsSizes": [3, 3, 3],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50"},
        {"symbolName": "B", "payouts": "0,0,0"},
        {"symbolName": "K", "payouts": "0,0,1", "matchType": "SCATTER", "payoutType": "BONUS_GAME"},
        {"symbolName": "S", "payouts": "0,0,1", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
      ],
      "lines": [[1, 1, 1]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {
        "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
          {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "K", "weightPerReel": [0, 0, 0]},
          {"symbolName": "S", "weightPerReel": [0, 0, 0]}]}},
      "machine": {"bonusGameConfig": {"cardsCount": 9, "multipliers": [
        {"multiplier": 5, "weight": 1, "multiplierSprite": "x5"},
        {"multiplier": 10, "weight": 1, "multiplierSprite": "x10"},
        {"multiplier": 20, "weight": 1, "multiplierSprite": "x20"}]}}
    })");
}

using Machine = machinerules::ScriptedMachine<ZidezirOzizConfiguration, ZidezirOzizRoundResult>;

const std::vector<std::string> kWin = {"BAB", "BAB", "BAB"};        // 50 % of the bet
const std::vector<std::string> kBonus = {"KAK", "BAB", "KAB"};      // three K and the line
const std::vector<std::string> kTwoBonus = {"KAB", "BAB", "KAB"};   // two K: no hit
const std::vector<std::string> kFreeSpin = {"SAS", "BAB", "SAB"};   // three S and the line

}  // namespace

// Would catch the card prize left out, paid at another bet than the round's, or multiplied into the
// line wins.
TEST(ZidezirOzizTest, ACardGameWonAtTwentyAtBet500PaysTheBaseCoinsPlus10000) {
    Machine m(TinyFile());
    ZidezirOzizSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kBonus};
    m.script->QueueInts({3, 1, 3, 2, 3});  // × 20 comes three times on the fifth card
    const auto full = controller.SimulateFullRound(500, 500, false, nullptr);
    const auto& round = Machine::At(full, 0);
    ASSERT_NE(round.BonusGameResults(), nullptr);
    EXPECT_EQ(round.BonusGameResults()->DrawnMultiplierValues, (std::vector<std::int32_t>{20, 5, 20, 10, 20}));
    EXPECT_EQ(round.BonusGameResults()->MultiplierValue, 20);
    EXPECT_EQ(full.WonCoins, 250 + 10000);
}

// Would catch a game opened by scatters that make no hit or by the other scatters, or a free spin
// unable to open it.
TEST(ZidezirOzizTest, OnlyABonusScatterHitOpensTheGameAndAFreeSpinCanOpenIt) {
    Machine m(TinyFile());
    ZidezirOzizSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kTwoBonus};
    EXPECT_FALSE(Machine::At(controller.SimulateFullRound(100, 100, false, nullptr), 0).HasBonusGameResult());

    m.base.screenQueue = {kFreeSpin, kBonus};
    m.script->QueueInts({1, 1, 1});
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 2u);
    EXPECT_FALSE(Machine::At(full, 0).HasBonusGameResult());
    ASSERT_TRUE(Machine::At(full, 1).HasBonusGameResult());
    EXPECT_EQ(Machine::At(full, 1).WonCoins(), 50 + 500);
}

TEST(ZidezirOzizTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyFile();
    file["machine"]["bonusGameConfig"]["multipliers"][0]["multiplier"] = 2000000000;
    Machine m(file);
    ZidezirOzizSlotController controller(m.Services(), m.random);
    m.base.screenQueue = {kBonus};
    m.script->QueueInts({1, 1, 1});
    EXPECT_THROW(controller.SimulateFullRound(9'000'000'000, 9'000'000'000, false, nullptr), std::overflow_error);
}

// Each refused file would fail its first bonus game, or sell a game the machine has not got.
TEST(ZidezirOzizFileTest, AFileWithoutPlayableCardsIsRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<ZidezirOzizConfiguration>(
        TinyFile().dump(),
        {
            {"machine.bonusGameConfig", [](RawJson& j) { j["machine"].erase("bonusGameConfig"); }},
            {"machine.bonusGameConfig", [](RawJson& j) { j["machine"]["bonusGameConfig"]["multipliers"] = RawJson::array(); }},
            {"machine.bonusGameConfig", [](RawJson& j) { j["machine"]["bonusGameConfig"]["cardsCount"] = 6; }},
            {"machine.bonusGameConfig",
             [](RawJson& j) { for (auto& card : j["machine"]["bonusGameConfig"]["multipliers"]) card["weight"] = 0; }},
            {"machine", [](RawJson& j) { j.erase("machine"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Would catch games missing from the report or lost in a merge or a save.
TEST(ZidezirOzizSimulationTest, TheShippedMachineReportsItsCardGamesAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeZidezirOzizSimulatedMachine(data, "slots/zideziroziz.json", 3);
    auto second = MakeZidezirOzizSimulatedMachine(data, "slots/zideziroziz.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<ZidezirOzizSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const ZidezirOzizSimulationData&>(*second.data);
    ASSERT_GT(a.BonusHits(), 0);
    const auto hits = a.BonusHits() + b.BonusHits();
    a.Merge(b);
    nlohmann::json saved;
    a.SaveCounters(saved);
    ZidezirOzizSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusHits(), hits);
    std::int64_t won = 0;
    for (const auto& [multiplier, count] : loaded.Draws()) won += count;
    EXPECT_EQ(won, hits);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    EXPECT_EQ(groups[0].Entries()[0].Title, "Bonus hits");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game Results");
    EXPECT_EQ(ZidezirOzizSimulationData().GetAdditionalStatGroups()[0].Entries()[0].Value, "0 (0.00%)");
}
