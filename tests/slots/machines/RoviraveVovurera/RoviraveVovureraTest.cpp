// RoviraveVovurera's rules on a 5 × 3 file of three pay lines (one per row): A pays 50 on a line of
// three and 60 on four or five, B and C pay nothing, W is the wild, F the free-spins scatter (5 free
// spins for three). The multiplier by wilds is 1, 2, 3, 4, 5, 6. Screens are scripted by the
// providers, the bonus game's wild cell by the random source (reel, then row).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <limits>
#include <stdexcept>

#include "../../SlotTestSupport.h"
#include "../../cascade/ScriptedSymbolsProvider.h"
#include "../common/MachineRulesFixture.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSimulatedMachine.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSimulationData.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSlotController.h"

using namespace game;
using slotstest::Names;
using slotstest::ScriptedSymbolsProvider;

namespace {

const char* kFile = R"({
  "slotData": {"id": 11, "name": "Sticky Test", "scene": "StickyTest"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50,60,60"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "C", "payouts": "0,0,0,0,0"},
    {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "F", "payouts": "0,0,5,5,5", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1], [2, 2, 2, 2, 2]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {"winMultiplierByWildSymbolsCount": [
    {"multiplier": 1, "sprite": ""}, {"multiplier": 2, "sprite": "x2"}, {"multiplier": 3, "sprite": "x3"},
    {"multiplier": 4, "sprite": "x4"}, {"multiplier": 5, "sprite": "x5"}, {"multiplier": 6, "sprite": "x6"}]}
})";

class Controller final : public RoviraveVovureraSlotController {
public:
    using RoviraveVovureraSlotController::PlayRound;
    using RoviraveVovureraSlotController::RoviraveVovureraSlotController;
};

class RoviraveVovureraTest : public ::testing::Test {
protected:
    RoviraveVovureraTest() {
        auto services = rig.Services();
        services.symbolsProvider = &base;
        controller = std::make_unique<Controller>(services, &bonus, random);
    }
    const RoviraveVovureraRoundResult& Play(std::int64_t freeSpinsLeft, std::int64_t bet = 100) {
        // Every round draws a normal screen first, free-spin rounds too.
        if (base.screenQueue.empty()) base.screenQueue.push_back({"BCB", "CBC", "BCB", "CBC", "BCB"});
        last = controller->PlayRound(bet, bet, freeSpinsLeft, nullptr);
        return static_cast<const RoviraveVovureraRoundResult&>(*last);
    }

    machinerules::Rig<RoviraveVovureraConfiguration> rig{kFile};
    ScriptedSymbolsProvider base{rig.config()};
    ScriptedSymbolsProvider bonus{rig.config()};
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
    std::unique_ptr<Controller> controller;
    std::shared_ptr<const BaseSlotRoundResult> last;
};

}  // namespace

// Catches a second free-spins symbol left on a reel, the wrong one replaced, the replacement drawn
// taller than a row or among the free-spins symbols, or symbols on other reels touched.
TEST_F(RoviraveVovureraTest, TwoFreeSpinsSymbolsOnOneReelKeepTheUpperOne) {
    base.screenQueue.push_back({"FBF", "BFC", "FFF", "ABC", "CBF"});
    base.next = "CAB";
    const auto& round = Play(0);
    EXPECT_EQ(Names(round.FirstDraw), "FBC|BFC|FAB|ABC|CBF");
    ASSERT_EQ(base.requests.size(), 3u);
    for (const auto& request : base.requests) {
        EXPECT_EQ(request.maxSize, 1);
        EXPECT_EQ(request.skipped, "F");
    }
    EXPECT_EQ(base.requests[0].reel, 0);
    EXPECT_EQ(base.requests[1].reel, 2);
    ASSERT_EQ(round.ScatterHitResults.size(), 1u);
    EXPECT_EQ(round.ScatterHitResults[0].HitSymbols.size(), 4u);
    EXPECT_EQ(round.WonFreeSpins(), 5);
    EXPECT_FALSE(round.HasBonusGameResult());
}

// Catches a pooled round handed out again showing the bonus game of the round it held before, or a
// round still held overwritten by the next.
TEST_F(RoviraveVovureraTest, ARoundHandedOutAgainHoldsOnlyItsOwnBonusGame) {
    bonus.screenQueue = {{"ABC", "ABC", "ABC", "BCB", "CBC"},
                         {"BBC", "CCB", "BCB", "ACB", "FCB"},
                         {"CFB", "BCF", "CFC", "BCB", "CBC"}};
    script->QueueInts({4, 2});
    Play(2, 10);
    auto held = last;
    const auto* first = held.get();
    bonus.screenQueue.push_back({"BCB", "CBC", "BCB", "CBC", "BCB"});
    script->QueueInts({4, 1});
    Play(1);
    ASSERT_NE(last.get(), first);
    EXPECT_EQ(static_cast<const RoviraveVovureraRoundResult&>(*held).BonusGameRound()->Respins.size(), 3u);

    held.reset();
    bonus.screenQueue.push_back({"BCB", "CBC", "BCB", "CBC", "BCB"});
    script->QueueInts({4, 1});
    const auto& again = Play(3);
    ASSERT_EQ(&again, first);
    const auto& game = *again.BonusGameRound();
    ASSERT_EQ(game.Respins.size(), 1u);
    EXPECT_TRUE(game.Respins[0].NewLineHits.empty());
    EXPECT_EQ(Names(game.Respins[0].StickySymbols), "...|...|...|...|...");
    EXPECT_EQ(game.WonFreeSpins, 0);
    EXPECT_TRUE(again.LineHitResults.empty());
    EXPECT_EQ(again.WonCoins(), 0);

    const auto& paid = Play(0);
    EXPECT_FALSE(paid.HasBonusGameResult());
    EXPECT_FALSE(paid.BonusGameRound());
}

// Catches a bonus game that respins without a new line, or pays a screen without lines.
TEST_F(RoviraveVovureraTest, AFirstBonusScreenWithoutALineIsOneRespinPayingNothing) {
    bonus.screenQueue.push_back({"BCB", "CBC", "BCB", "CBC", "BCB"});
    script->QueueInts({4, 1});  // the wild on reel 4, row 1
    const auto& round = Play(3);
    ASSERT_TRUE(round.HasBonusGameResult());
    const auto& game = *round.BonusGameRound();
    EXPECT_EQ(Names(game.FirstDraw), "BCB|CBC|BCB|CBC|BWB");
    ASSERT_EQ(game.Respins.size(), 1u);
    EXPECT_EQ(bonus.screenDraws, 1);
    EXPECT_TRUE(game.Respins[0].NewLineHits.empty());
    EXPECT_EQ(Names(game.FinalSymbolsDraw), "BCB|CBC|BCB|CBC|BWB");
    EXPECT_TRUE(round.LineHitResults.empty());
    EXPECT_TRUE(round.ScatterHitResults.empty());
    EXPECT_EQ(round.WonCoins(), 0);
    EXPECT_EQ(round.WonFreeSpins(), 0);
}

// Catches a line seen by its index alone (the longer win would not count), the fourth cell not made
// sticky, sticky cells not laid over the fresh draw, or a game that runs on after known lines, and
// free spins of the last respin dropped because it ended the game.
TEST_F(RoviraveVovureraTest, ALineWonWithThreeThenWithFourIsNewBothTimesAndKnownLinesEndTheGame) {
    bonus.screenQueue = {{"ABC", "ABC", "ABC", "BCB", "CBC"},   // row 0: A A A (the wild goes to (4, 2))
                         {"BBC", "CCB", "BCB", "ACB", "FCB"},   // sticky A A A, then A on reel 3: four
                         {"CFB", "BCF", "CFC", "BCB", "CBC"}};  // only row 0's four again; three F
    script->QueueInts({4, 2});
    const auto& round = Play(2, 10);
    const auto& game = *round.BonusGameRound();
    ASSERT_EQ(game.Respins.size(), 3u);
    const auto& first = game.Respins[0];
    ASSERT_EQ(first.NewLineHits.size(), 1u);
    EXPECT_EQ(first.NewLineHits[0].Length(), 3);
    EXPECT_EQ(Names(first.StickySymbols), "A..|A..|A..|...|...");
    const auto& second = game.Respins[1];
    EXPECT_EQ(Names(second.SymbolsDrawWithStickySymbols), "ABC|ACB|ACB|ACB|FCB");
    ASSERT_EQ(second.NewLineHits.size(), 1u);
    EXPECT_EQ(second.NewLineHits[0].LineIndex, 0);
    EXPECT_EQ(second.NewLineHits[0].Length(), 4);
    EXPECT_EQ(Names(second.StickySymbols), "A..|A..|A..|A..|...");
    // The sticky cells keep the instances of the respin that made them sticky.
    EXPECT_EQ(second.StickySymbols[0][0].Serial(), first.SymbolsDrawWithStickySymbols[0][0].Serial());
    const auto& third = game.Respins[2];
    EXPECT_TRUE(third.NewLineHits.empty());
    EXPECT_EQ(third.WonFreeSpins, 5);
    EXPECT_EQ(game.WonFreeSpins, 5);
    EXPECT_EQ(round.WonFreeSpins(), 5);
    EXPECT_EQ(Names(game.FinalSymbolsDraw), "AFB|ACF|AFC|ACB|CBC");
    ASSERT_EQ(round.LineHitResults.size(), 1u);  // the last screen's four As: 10 × 60 / 100
    EXPECT_EQ(round.WonCoins(), 6);
}

// Catches the multiplier applied after the division or by the wrong entry: 10 × 50 × 3 / 100 = 15.
TEST_F(RoviraveVovureraTest, TwoWildsAtBetTenAndPayoutFiftyWinFifteen) {
    base.screenQueue.push_back({"ABC", "WBC", "WCB", "BCB", "CBC"});
    const auto& round = Play(0, 10);
    ASSERT_EQ(round.LineHitResults.size(), 1u);
    EXPECT_EQ(round.LineHitResults[0].WildHits, 2);
    EXPECT_EQ(round.WonCoins(), 15);
    // Divided per hit, never summed first: 1 × 50 × 1 / 100 truncates to 0.
    base.screenQueue.push_back({"ABC", "ABC", "ACB", "BCB", "CBC"});
    EXPECT_EQ(Play(0, 1).WonCoins(), 0);
}

// Catches a product that wraps instead of failing the round before anything is charged.
TEST_F(RoviraveVovureraTest, AWinTooLargeFor64BitsFailsTheRound) {
    base.screenQueue.push_back({"ABC", "WBC", "WCB", "BCB", "CBC"});
    EXPECT_THROW(Play(0, std::numeric_limits<std::int64_t>::max() / 60), std::overflow_error);
}

// Catches files the machine cannot play accepted at load and failing mid-spin instead.
TEST(RoviraveVovureraConfigurationTest, FilesTheMachineCannotPlayAreRefusedAtTheirFields) {
    machinerules::ExpectRefusedAtTheirFields<RoviraveVovureraConfiguration>(
        kFile,
        {
            {"machine.winMultiplierByWildSymbolsCount",
             [](nlohmann::json& j) { j["machine"]["winMultiplierByWildSymbolsCount"].erase(5); }},
            {"machine.winMultiplierByWildSymbolsCount",
             [](nlohmann::json& j) { j["machine"]["winMultiplierByWildSymbolsCount"] = nlohmann::json::array(); }},
            {"symbols", [](nlohmann::json& j) { j["symbols"][3]["matchType"] = "LINE"; }},
            {"reelsSizes", [](nlohmann::json& j) { j["reelsSizes"][2] = 4; }},
            {"symbolsProviders.base.symbolDrawWeights",
             [](nlohmann::json& j) {
                 for (int s = 0; s < 3; ++s) j["symbolsProviders"]["base"]["symbolDrawWeights"][s]["weightPerReel"][1] = 0;
                 j["symbolsProviders"]["base"]["symbolDrawWeights"][4]["weightPerReel"][1] = 0;
             }},
            {"symbolsProviders.freeSpins", [](nlohmann::json& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"bonusGamePurchaseAvailable", [](nlohmann::json& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Catches bonus games miscounted, or counters lost in a merge or a save and load.
TEST(RoviraveVovureraSimulationTest, CountsBonusGamesAndKeepsThemThroughMergeAndSave) {
    const platform::Resources resources(KV_DATA_DIR);
    auto one = MakeRoviraveVovureraSimulatedMachine(resources, "slots/roviravevovurera.json", 3);
    auto two = MakeRoviraveVovureraSimulatedMachine(resources, "slots/roviravevovurera.json", 4);
    machinerules::PlaySpins(one, 3000);
    machinerules::PlaySpins(two, 3000);
    auto& first = static_cast<RoviraveVovureraSimulationData&>(*one.data);
    const auto& second = static_cast<const RoviraveVovureraSimulationData&>(*two.data);
    ASSERT_GT(first.BonusGames(), 0);
    EXPECT_EQ(first.BonusGames(), first.FreeSpinRounds);
    EXPECT_LE(first.BonusGamesWithFreeSpins(), first.BonusGames());
    const auto games = first.BonusGames() + second.BonusGames();
    first.Merge(second);
    EXPECT_EQ(first.BonusGames(), games);
    nlohmann::json saved;
    first.SaveCounters(saved);
    RoviraveVovureraSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusGames(), games);
    EXPECT_EQ(loaded.BonusGamesWithFreeSpins(), first.BonusGamesWithFreeSpins());
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    ASSERT_EQ(groups[0].Entries().size(), 2u);
    EXPECT_EQ(groups[0].Entries()[0].Title, "Bonus games");
    EXPECT_EQ(groups[0].Entries()[1].Title, "Free spins completed");
}
