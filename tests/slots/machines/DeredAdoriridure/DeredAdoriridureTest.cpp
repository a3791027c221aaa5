// DeredAdoriridure's rules on a 5 × 3 file of three pay lines (one per row): A pays 50 on any line of
// three or more, B and C pay nothing, M is the line mystery symbol, X the scatter mystery symbol of
// free spins, F the free-spins scatter. Every draw is scripted: the screens by the providers, the
// reveals by targets against the weights A 1, B 3 (1 reveals A, 2 to 4 reveal B).
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../../SlotTestSupport.h"
#include "../../cascade/ScriptedSymbolsProvider.h"
#include "../common/MachineRulesFixture.h"
#include "foundation/GameData.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSimulatedMachine.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSimulationData.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSlotController.h"

using namespace game;
using slotstest::Names;
using slotstest::ScriptedSymbolsProvider;

namespace {

const char* kFile = R"({
  "slotData": {"id": 10, "name": "Mystery Test", "scene": "MysteryTest"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50,50,50"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "C", "payouts": "0,0,0,0,0"},
    {"symbolName": "M", "payouts": "0,0,20,20,20"},
    {"symbolName": "X", "payouts": "0,0,0,0,0"},
    {"symbolName": "F", "payouts": "0,0,10,10,10", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1], [2, 2, 2, 2, 2]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "M", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "X", "weightPerReel": [1, 1, 1, 1, 1]}]},
    "respins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "M", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "mysterySymbolsProvider": "respins",
    "freeSpinsSymbol": "F",
    "mysterySymbolScatter": "X",
    "mysterySymbolLine": "M",
    "mysterySymbolsConfigurationsList": [{"mysterySymbol": "A", "weight": 1}, {"mysterySymbol": "B", "weight": 3}]
  }
})";

class Controller final : public DeredAdoriridureSlotController {
public:
    using DeredAdoriridureSlotController::DeredAdoriridureSlotController;
    using DeredAdoriridureSlotController::PlayRound;
};

class DeredAdoriridureTest : public ::testing::Test {
protected:
    DeredAdoriridureTest() {
        auto services = rig.Services();
        services.symbolsProvider = &base;
        controller = std::make_unique<Controller>(services, &freeSpins, &respins, random);
    }
    const DeredAdoriridureRoundResult& Play(std::vector<std::string> screen, std::int64_t freeSpinsLeft,
                                            std::int64_t bet = 100) {
        auto& provider = freeSpinsLeft > 0 ? freeSpins : base;
        provider.screenQueue.push_back(std::move(screen));
        last = controller->PlayRound(bet, bet, freeSpinsLeft, nullptr);
        return static_cast<const DeredAdoriridureRoundResult&>(*last);
    }

    machinerules::Rig<DeredAdoriridureConfiguration> rig{kFile};
    ScriptedSymbolsProvider base{rig.config()};
    ScriptedSymbolsProvider freeSpins{rig.config()};
    ScriptedSymbolsProvider respins{rig.config()};
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
    std::unique_ptr<Controller> controller;
    std::shared_ptr<const BaseSlotRoundResult> last;
};

}  // namespace

// Catches hits counted on the drawn screen, or a respin started by mystery symbols off a line.
TEST_F(DeredAdoriridureTest, MysterySymbolsOffALineTurnBeforeTheHitsCountAndNoRespinFollows) {
    script->QueueInt(1);  // reveal A
    // Row 0: A A M A B (no M line); M also at (2, 1) and (4, 2).
    const auto& round = Play({"ABC", "ACB", "MMC", "ABC", "BCM"}, 0);
    const auto& mystery = round.MysteryRoundResult();
    EXPECT_TRUE(mystery.Respins().empty());
    EXPECT_EQ(respins.screenDraws, 0);
    EXPECT_EQ(Names(round.FirstDraw), "ABC|ACB|AAC|ABC|BCA");
    ASSERT_TRUE(mystery.OriginalSymbolsState());
    EXPECT_EQ(Names(*mystery.OriginalSymbolsState()), "ABC|ACB|MMC|ABC|BCM");
    EXPECT_EQ(*mystery.MysterySymbolsPositions(), (std::vector<SlotPosition>{{2, 0}, {2, 1}, {4, 2}}));
    ASSERT_EQ(round.LineHitResults.size(), 1u);  // row 0, four As
    EXPECT_EQ(round.LineHitResults[0].HitSymbol->symbolName, "A");
    EXPECT_EQ(round.WonCoins(), 50);
    EXPECT_TRUE(controller->Session().StickyMysterySymbolsPositions().empty());
}

// Catches a chain that stops early or runs on, and coins divided per screen (3 + 3 instead of 7).
TEST_F(DeredAdoriridureTest, ARespinChainEndsAtTheFirstScreenAddingNoStickyCellAndItsPayoutsAreDividedOnce) {
    respins.screenQueue = {{"CBC", "BCB", "CBC", "BCB", "CBM"},   // adds (4, 2)
                           {"CBC", "BCB", "CBC", "BCB", "CCB"}};  // adds nothing: the last screen
    script->QueueInts({1, 1, 2});                                  // A, A, then B on the last screen
    const auto& round = Play({"MBC", "MCB", "MBC", "CBC", "BCB"}, 0, 7);  // row 0: M M M C B
    const auto& mystery = round.MysteryRoundResult();
    ASSERT_EQ(mystery.Respins().size(), 3u);
    EXPECT_EQ(respins.screenDraws, 2);
    const std::vector<std::vector<SlotPosition>> added{{{0, 0}, {1, 0}, {2, 0}}, {{4, 2}}, {}};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(mystery.Respins()[i].AddedMysterySymbolsPositions(), added[i]) << i;
    ASSERT_TRUE(mystery.InitialRespinsMysterySymbolsLineHitResults());
    EXPECT_EQ((*mystery.InitialRespinsMysterySymbolsLineHitResults())[0].HitSymbol->symbolName, "M");
    EXPECT_EQ(mystery.PayoutValue(), 100);  // 50 on screen 0 (A A A on row 0), 50 on screen 1, 0 on screen 2
    EXPECT_EQ(round.WonCoins(), 7);         // 100 × 7 / 100, not 50 × 7 / 100 twice
    // The round shows the last screen and its hits: row 0 revealed as B pays nothing.
    EXPECT_EQ(Names(round.FirstDraw), "BBC|BCB|BBC|BCB|CCB");
    EXPECT_TRUE(round.LineHitResults.empty());
}

// Catches free-spins symbols removed too eagerly, or left to win free spins beside a respin chain.
TEST_F(DeredAdoriridureTest, TwoFreeSpinsSymbolsStayOnATriggeringScreenAndThreeAreReplaced) {
    {
        respins.screenQueue = {{"CBC", "BCB", "CBC", "BCB", "CCB"}};
        script->QueueInts({2, 2});
        const auto& round = Play({"MFC", "MCB", "MBF", "CBC", "BCB"}, 0);
        const auto& screen0 = round.MysteryRoundResult().Respins()[0].SymbolsState();
        EXPECT_EQ(Names(screen0), "MFC|MCB|MBF|CBC|BCB");
    }
    {
        respins.screenQueue = {{"CBF", "BFB", "CBC", "BCF", "CCB"}};  // the last screen brings three again
        script->QueueInts({1, 2, 2, 2, 2});  // the three replacements A, B, B, then the two screens' reveals
        const auto& round = Play({"MFC", "MCB", "MBF", "CBF", "BCB"}, 0);
        const auto& mystery = round.MysteryRoundResult();
        ASSERT_EQ(mystery.Respins().size(), 2u);
        EXPECT_EQ(Names(mystery.Respins()[0].SymbolsState()), "MAC|MCB|MBB|CBB|BCB");
        // Free spins come from the last screen's scatters only.
        EXPECT_EQ(round.WonFreeSpins(), 10);
    }
}

// Catches a free spin that reveals only its new cells, or none when it adds none.
TEST_F(DeredAdoriridureTest, AFreeSpinWithoutANewMysteryTurnsTheEarlierStickyCells) {
    script->QueueInts({1, 2});
    const auto& first = Play({"XBC", "XCB", "CBC", "BCB", "CCB"}, 2);
    EXPECT_EQ(Names(first.FirstDraw), "ABC|ACB|CBC|BCB|CCB");
    EXPECT_EQ(freeSpins.screenDraws, 1);
    EXPECT_EQ(base.screenDraws, 0);
    const auto& second = Play({"CBC", "BCB", "CBC", "BCB", "CCB"}, 1);
    const auto& mystery = second.MysteryRoundResult();
    EXPECT_TRUE(mystery.MysterySymbolsPositions()->empty());
    EXPECT_EQ(mystery.DrawnSymbol()->symbolName, "B");
    EXPECT_EQ(Names(*mystery.OriginalSymbolsState()), "XBC|XCB|CBC|BCB|CCB");
    EXPECT_EQ(Names(second.FirstDraw), "BBC|BCB|CBC|BCB|CCB");
    EXPECT_EQ(controller->Session().StickyMysterySymbolsPositions().size(), 2u);
}

// Catches a win that wraps instead of failing the round before anything is charged.
TEST_F(DeredAdoriridureTest, AWinThatWouldWrapFailsTheRound) {
    script->QueueInt(1);
    base.screenQueue.push_back({"AAC", "ABC", "ACB", "CBC", "BCB"});
    EXPECT_THROW(controller->PlayRound(std::numeric_limits<std::int64_t>::max() / 10, 100, 0, nullptr),
                 std::overflow_error);
}

TEST(DeredAdoriridureFileTest, FilesTheMachineCannotPlayAreRefusedAtTheirFields) {
    using Json = nlohmann::json;
    machinerules::ExpectRefusedAtTheirFields<DeredAdoriridureConfiguration>(
        kFile, {
                   {"machine.freeSpinsSymbol", [](Json& f) { f["machine"]["freeSpinsSymbol"] = "Q"; }},
                   {"machine.mysterySymbolLine", [](Json& f) { f["machine"]["mysterySymbolLine"] = "Q"; }},
                   {"machine.mysterySymbolScatter", [](Json& f) { f["machine"].erase("mysterySymbolScatter"); }},
                   {"machine.mysterySymbolsProvider", [](Json& f) { f["machine"]["mysterySymbolsProvider"] = "bonus"; }},
                   {"machine.mysterySymbolsConfigurationsList",
                    [](Json& f) { f["machine"]["mysterySymbolsConfigurationsList"] = Json::array(); }},
                   {"machine.mysterySymbolsConfigurationsList",
                    [](Json& f) {
                        for (auto& entry : f["machine"]["mysterySymbolsConfigurationsList"]) entry["weight"] = 0;
                    }},
                   {"machine.mysterySymbolsConfigurationsList[0].mysterySymbol",
                    [](Json& f) { f["machine"]["mysterySymbolsConfigurationsList"][0]["mysterySymbol"] = "Q"; }},
                   {"reelsSizes", [](Json& f) { f["reelsSizes"] = {3, 3, 3, 3, 4}; }},
                   {"symbolsProviders.freeSpins", [](Json& f) { f["symbolsProviders"].erase("freeSpins"); }},
               });
}

// Catches groups missing from the report or counts lost when workers' statistics are merged and saved.
TEST(DeredAdoriridureSimulatedMachineTest, TheShippedMachineCountsItsGroupsAndTheyAddUpAcrossWorkersAndSavedRuns) {
    const platform::Resources data(KV_DATA_DIR);
    auto machine = MakeDeredAdoriridureSimulatedMachine(data, "slots/deredadoriridure.json", 3);
    auto* stats = dynamic_cast<DeredAdoriridureSimulationData*>(machine.data.get());
    ASSERT_NE(stats, nullptr);
    for (int i = 0; i < 3000; ++i) {
        const auto full = machine.controller->SimulateFullRound(100, 100, false, nullptr);
        for (std::size_t r = 0; r < full.RoundResult.size(); ++r) {
            const std::int64_t f = full.FreeSpinsHistory[r];
            machine.data->AddRoundResult(*machine.controller, *full.RoundResult[r], f, f > 0);
        }
    }
    EXPECT_GT(machine.data->FreeSpinRounds, 0);
    EXPECT_GT(stats->RespinFires(), 0);
    EXPECT_FALSE(stats->FreeSpinsWinRateByScatters().empty());
    EXPECT_GT(stats->FreeSpinsStickySymbols().Count, 0);
    EXPECT_GT(stats->StickySymbolsPerRespinSession().Min, 0);  // screen 0 always adds the line's cells

    nlohmann::json saved;
    stats->SaveCounters(saved);
    DeredAdoriridureSimulationData loaded;
    loaded.LoadCounters(saved);
    DeredAdoriridureSimulationData merged;
    merged.Merge(loaded);
    merged.Merge(loaded);
    EXPECT_EQ(merged.RespinFires(), 2 * stats->RespinFires());
    EXPECT_EQ(merged.NormalGameRespins().Count, 2 * stats->NormalGameRespins().Count);
    const auto groups = merged.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].GroupName, "Free Spins WR by Scatters Count");
    EXPECT_EQ(groups[1].GroupName, "Bonus game sticky symbols");
    EXPECT_EQ(groups[1].Entries()[0].Title, "Sticky symbols stats");
    EXPECT_EQ(groups[2].GroupName, "Respins");
    ASSERT_EQ(groups[2].Entries().size(), 3u);
    EXPECT_EQ(groups[2].Entries()[0].Value, std::to_string(2 * stats->RespinFires()));
    EXPECT_EQ(groups[0].Entries().size(), stats->FreeSpinsWinRateByScatters().size());
    GameData::Reset();
}
