// Varnhold's rules: each reel's upper PvP symbol holds one duel and the reel fills with PvP symbols;
// a line reaching the first duel reel pays × the winning multipliers up to its last reel, a coin
// scatter still pays plainly; a round that wins free spins redraws its PvP symbols; every free spin
// holds a duel, inserted away from the free-spin symbols, and its scatters are those the reels show;
// a bought screen holds exactly the smallest paying count of free-spin symbols; files the game cannot
// play are refused at load; and the statistics report their groups and add up across merges and saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/Varnhold/VarnholdSimulatedMachine.h"
#include "slots/machines/Varnhold/VarnholdSimulationData.h"
#include "slots/machines/Varnhold/VarnholdSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows, one line through the middle row: P is the PvP symbol (a wild), A pays 10,
// 20, 30 and 40 for 2 to 5, B nothing, C a coin scatter paying 100 for three, F the free-spin scatter
// (5 free spins for three). Duels fight two multipliers, 3, 5 and 8 in the paid round, 2 and 4 in
// free spins, every weight 1.
const char* const TinyVarnhold = R"({
  "slotData": {"id": 83, "name": "Tiny Varnhold", "scene": "TinyVarnhold"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "P", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,10,20,30,40"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "C", "payouts": "0,0,100,100,100", "matchType": "SCATTER"},
    {"symbolName": "F", "payouts": "0,0,5,5,5", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}],
  "lines": [[1, 1, 1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "P", "weightPerReel": [0, 1, 1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "P", "weightPerReel": [0, 1, 1, 1, 1]}]}
  },
  "machine": {
    "freeSpinsSymbol": "F",
    "pvpSymbol": "P",
    "numberOfFightingMultipliers": 2,
    "pvpSymbolNormalGameMultipliers": [
      {"multiplier": {"value": 3, "weight": 1}, "pvpWinWeight": 1},
      {"multiplier": {"value": 5, "weight": 1}, "pvpWinWeight": 1},
      {"multiplier": {"value": 8, "weight": 1}, "pvpWinWeight": 1}],
    "pvpSymbolBonusGameMultipliers": [
      {"multiplier": {"value": 2, "weight": 1}, "pvpWinWeight": 1},
      {"multiplier": {"value": 4, "weight": 1}, "pvpWinWeight": 1}],
    "partnerHomePage": "https://partner.example.com/"
  }
})";

class Controller final : public VarnholdSlotController {
public:
    using VarnholdSlotController::BonusGameSymbolsDraw;
    using VarnholdSlotController::VarnholdSlotController;
};

class VarnholdTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    static const VarnholdRoundResult& Round(const SlotFullResult& full, std::size_t index = 0) {
        return dynamic_cast<const VarnholdRoundResult&>(*full.RoundResult.at(index));
    }
    // The next duel: the winner's and the loser's value, drawn in that order (the first fighter wins).
    void Duel(std::vector<int> pool, int winner, int loser) {
        for (const int value : {winner, loser}) {
            const auto at = std::find(pool.begin(), pool.end(), value);
            draws->QueueInt(1 + (at - pool.begin()));
            pool.erase(at);
        }
        draws->QueueInt(1);
    }
    void PaidDuel(int winner, int loser) { Duel({3, 5, 8}, winner, loser); }
    void FreeSpinDuel(int winner) { Duel({2, 4}, winner, winner == 2 ? 4 : 2); }
    // Free spins of blank screens from now on; each of the next count gets its PvP symbol on the
    // first cell and a duel won by 2.
    void BlankFreeSpins(int count) {
        freeSpins.screens = [this] {
            std::vector<KVSlotDrawnReel> reels(5);
            for (auto& reel : reels)
                for (int i = 0; i < 3; ++i) reel.symbols.emplace_back(*machine.config->GetSymbolByName("B"));
            return reels;
        };
        for (int i = 0; i < count; ++i) {
            draws->QueueInt(0);
            FreeSpinDuel(2);
        }
    }
    static std::vector<std::string> Names(const SlotGrid& grid) {
        std::vector<std::string> reels;
        for (const auto& reel : grid) {
            auto& names = reels.emplace_back();
            for (const auto& cell : reel) names += cell.Symbol()->symbolName;
        }
        return reels;
    }

    SlotMachineData machine = machinerules::Load<VarnholdConfiguration>(TinyVarnhold);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> draws = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{draws};
    Controller controller{Services(), &freeSpins, random};
};

}  // namespace

// Would catch a multiplier summed over the wrong reels (all duels, or from reel 0), a line ending
// before the first duel reel multiplied, and the lengths off by one.
TEST(VarnholdRoundResultTest, ALinePaysTheWinningMultipliersFromTheFirstDuelReelToItsLastReel) {
    VarnholdRoundResult round;
    round.ResetForReuse(100);
    auto& duels = round.StartDuels(5);
    duels[2] = VarnholdRoundResult::MultipliersPvpResult{3, 2, {2, 0}};
    duels[4] = VarnholdRoundResult::MultipliersPvpResult{5, 2, {4, 1}};
    round.FirstPvPSymbolReelIndex = 2;
    round.ExpandPvpSymbols = true;
    const struct {
        std::int32_t length;
        std::int64_t multiplier;
    } cases[] = {{2, 1}, {3, 3}, {4, 3}, {5, 8}};
    for (const auto& c : cases) {
        KVSlotLinesHitResult hit;
        hit.Set(0, {}, c.length, 0, nullptr, 100);
        EXPECT_EQ(round.LineMultiplier(hit), c.multiplier) << c.length;
        auto sink = round.LineHitSink();
        sink.Next().Set(0, {}, c.length, 0, nullptr, 100);
    }
    EXPECT_EQ(round.GetWonCoins(), 100 + 300 + 300 + 800);
}

// Would catch duels held per PvP symbol rather than per reel (or for the lower one), filling that
// misses a reel, a coin scatter multiplied or dropped in an expanded round, a round expanded when no
// line reaches the first duel reel, and a shown screen that is the filled one.
TEST_F(VarnholdTest, EachDuelReelFillsAndMultipliesTheLinesThatReachIt) {
    struct Case {
        const char* what;
        std::vector<std::string> screen;
        std::vector<std::pair<int, int>> duels;  // winner, loser, reel by reel
        std::vector<std::int32_t> duelReels;
        bool expanded;
        std::int64_t coins;
    };
    const Case cases[] = {
        {"duels on reels 2 and 4 win 3 and 5: a 5-long line × 8, the coin scatter plain",
         {"CAB", "CAB", "PBB", "CAB", "BBP"}, {{3, 5}, {5, 8}}, {2, 4}, true, 40 * 8 + 100},
        {"a 3-long line × 3", {"BAB", "BAB", "BBP", "BBB", "BBB"}, {{3, 8}}, {2}, true, 20 * 3},
        {"two PvP symbols on one reel hold one duel, the upper one's", {"BAB", "BAB", "PBP", "BBB", "BBB"}, {{8, 3}},
         {2}, true, 20 * 8},
        {"no line reaching the first duel reel: plain, not expanded", {"BAB", "BAB", "BBB", "PBB", "BBB"}, {{5, 3}},
         {3}, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        base.screenQueue = {c.screen};
        for (const auto& [winner, loser] : c.duels) PaidDuel(winner, loser);
        const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
        const auto& round = Round(full);
        ASSERT_NE(round.ReelsMultipliers(), nullptr);
        const auto& duels = *round.ReelsMultipliers();
        ASSERT_EQ(duels.size(), 5u);
        std::vector<std::int32_t> reels;
        for (std::int32_t x = 0; x < 5; ++x)
            if (duels[static_cast<std::size_t>(x)]) reels.push_back(x);
        EXPECT_EQ(reels, c.duelReels);
        EXPECT_EQ(round.FirstPvPSymbolReelIndex, c.duelReels.front());
        const auto& first = *duels[static_cast<std::size_t>(c.duelReels.front())];
        EXPECT_EQ(first.WinningMultiplier, c.duels.front().first);
        EXPECT_EQ(first.LoosingMultiplier, c.duels.front().second);
        EXPECT_EQ(first.PvPSymbolPosition.first, c.duelReels.front());
        EXPECT_EQ(round.ExpandPvpSymbols, c.expanded);
        EXPECT_EQ(full.WonCoins, c.coins);
        // The reels show the screen as drawn.
        EXPECT_EQ(Names(round.FirstDraw), c.screen);
        EXPECT_EQ(draws->Remaining(), 0u);
    }
}

// Would catch PvP symbols left (or a duel held) on a screen that wins free spins, and a redraw that
// could bring back a PvP or a free-spin symbol.
TEST_F(VarnholdTest, APaidRoundThatWinsFreeSpinsRedrawsItsPvpSymbolsAndHoldsNoDuel) {
    base.screenQueue = {{"FAB", "FAB", "FBB", "PBB", "BBB"}};
    base.next = "A";
    BlankFreeSpins(0);
    // Each free spin's inserted PvP cell (none holds F) and its duel.
    for (int spin = 0; spin < 5; ++spin) {
        draws->QueueInt(spin);
        FreeSpinDuel(spin % 2 == 0 ? 2 : 4);
    }
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    const auto& paid = Round(full);
    EXPECT_EQ(paid.ReelsMultipliers(), nullptr);
    EXPECT_EQ(paid.FirstDraw[3][0].Symbol()->symbolName, "A");
    ASSERT_EQ(base.requests.size(), 1u);
    EXPECT_EQ(base.requests[0].reel, 3);
    EXPECT_EQ(base.requests[0].skipped, "PF");
    EXPECT_EQ(paid.WonFreeSpins(), 5);
    // Every free spin holds a duel from the free spins' pool, on the inserted PvP symbol.
    ASSERT_EQ(full.RoundResult.size(), 6u);
    for (std::size_t i = 1; i < full.RoundResult.size(); ++i) {
        const auto& spin = Round(full, i);
        ASSERT_EQ(spin.DuelsCount(), 1) << i;
        const auto reel = static_cast<std::size_t>(*spin.FirstPvPSymbolReelIndex);
        const auto& duel = *(*spin.ReelsMultipliers())[reel];
        EXPECT_EQ(duel.WinningMultiplier, i % 2 == 1 ? 2 : 4) << i;
        const auto [x, y] = duel.PvPSymbolPosition;
        EXPECT_EQ(spin.FirstDraw[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Symbol()->symbolName, "P");
    }
    EXPECT_EQ(draws->Remaining(), 0u);
}

// Would catch an inserted PvP symbol taking a free-spin symbol's cell, and scatter hits counted on
// the filled screen, where the duel reel's free-spin symbols are gone: either loses a retrigger.
TEST_F(VarnholdTest, AFreeSpinKeepsEveryLandedFreeSpinSymbolWhenAPvpSymbolIsInserted) {
    base.screenQueue = {{"FBB", "FBB", "FBB", "BBB", "BBB"}};
    freeSpins.screenQueue = {{"FFF", "FFF", "FFF", "FFF", "FFB"}};
    // Only cell (4, 2) holds no F, the first and only candidate. The retrigger's 5 and the 4 free
    // spins left follow.
    draws->QueueInt(0);
    FreeSpinDuel(4);
    BlankFreeSpins(9);
    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_GE(full.RoundResult.size(), 2u);
    const auto& spin = Round(full, 1);
    EXPECT_EQ(spin.FirstDraw[4][2].Symbol()->symbolName, "P");
    std::int64_t landed = 0;
    for (const auto& hit : spin.ScatterHitResults)
        if (hit.Symbol->symbolName == "F") landed = static_cast<std::int64_t>(hit.HitSymbols.size());
    EXPECT_EQ(landed, 14);
    EXPECT_EQ(spin.WonFreeSpins(), 5);
    EXPECT_EQ(full.RoundResult.size(), 11u);
    EXPECT_EQ(draws->Remaining(), 0u);
}

// Would catch a bought screen with the wrong number of free-spin symbols, one drawn among the others,
// or one that leaves a duel in the bought round.
TEST_F(VarnholdTest, ABoughtScreenHoldsExactlyTheSmallestPayingCountOfFreeSpinSymbols) {
    base.screenQueue = {{"ABP", "ABA", "BAB", "AAA", "BBB"}};
    draws->QueueInts({14, 0, 0});  // three distinct cells of the shrinking candidate list
    const SlotGrid bought = controller.BonusGameSymbolsDraw(BonusGameTier::TIER_1);
    int free = 0;
    for (const auto& reel : bought)
        for (const auto& cell : reel) free += cell.Symbol()->symbolName == "F" ? 1 : 0;
    EXPECT_EQ(free, 3);
    EXPECT_EQ(bought[4][2].Symbol()->symbolName, "F");
    EXPECT_EQ(bought[0][0].Symbol()->symbolName, "F");
    // The bought round redraws its PvP symbol and wins its free spins.
    base.next = "A";
    BlankFreeSpins(5);
    const auto full = controller.SimulateFullRound(100, 5000, true, &bought);
    EXPECT_EQ(Round(full).ReelsMultipliers(), nullptr);
    EXPECT_EQ(Round(full).WonFreeSpins(), 5);
    EXPECT_EQ(full.RoundResult.size(), 6u);
    EXPECT_EQ(draws->Remaining(), 0u);
}

TEST(VarnholdFileTest, FilesTheGameWouldFailOnAtASpinAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<VarnholdConfiguration>(
        TinyVarnhold,
        {
            {"machine.numberOfFightingMultipliers", [](RawJson& j) { j["machine"]["numberOfFightingMultipliers"] = 1; }},
            {"machine.pvpSymbolBonusGameMultipliers",
             [](RawJson& j) { j["machine"]["numberOfFightingMultipliers"] = 3; }},
            {"machine.pvpSymbolNormalGameMultipliers",
             [](RawJson& j) { j["machine"]["pvpSymbolNormalGameMultipliers"][1]["multiplier"]["weight"] = 0;
                              j["machine"]["pvpSymbolNormalGameMultipliers"][2]["multiplier"]["weight"] = 0; }},
            {"machine.pvpSymbolNormalGameMultipliers",
             [](RawJson& j) { j["machine"]["pvpSymbolNormalGameMultipliers"] = RawJson::array(); }},
            {"machine.pvpSymbolBonusGameMultipliers[1].pvpWinWeight",
             [](RawJson& j) { j["machine"]["pvpSymbolBonusGameMultipliers"][1]["pvpWinWeight"] = 0; }},
            {"machine.pvpSymbolNormalGameMultipliers[1].multiplier.value",
             [](RawJson& j) { j["machine"]["pvpSymbolNormalGameMultipliers"][1]["multiplier"]["value"] = 3; }},
            {"machine.pvpSymbol", [](RawJson& j) { j["machine"].erase("pvpSymbol"); }},
            {"machine.pvpSymbol", [](RawJson& j) { j["machine"]["pvpSymbol"] = "Q"; }},
            {"machine.pvpSymbol", [](RawJson& j) { j["machine"]["pvpSymbol"] = "F"; }},
            {"machine.freeSpinsSymbol", [](RawJson& j) { j["machine"].erase("freeSpinsSymbol"); }},
            {"machine.freeSpinsSymbol", [](RawJson& j) { j["machine"]["freeSpinsSymbol"] = "C"; }},
            {"machine.freeSpinsSymbol", [](RawJson& j) { j["symbols"][4]["payouts"] = "0,0,0,0,0"; }},
            {"machine.partnerHomePage", [](RawJson& j) { j["machine"]["partnerHomePage"] = "file:///etc/passwd"; }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        });
}

// Would catch a group or an entry missing from the report, free spins counted in the paid group, a
// chain's reward recorded before its last free spin, or figures lost in a merge or a save.
TEST(VarnholdSimulationTest, TheShippedMachineReportsItsGroupsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeVarnholdSimulatedMachine(data, "slots/varnhold.json", 3);
    auto second = MakeVarnholdSimulatedMachine(data, "slots/varnhold.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<VarnholdSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const VarnholdSimulationData&>(*second.data);
    EXPECT_EQ(a.NormalGame().pvpSymbolsPerSpin.Count, 20'000);
    ASSERT_GT(a.BonusGameReward().Count, 0);
    EXPECT_EQ(a.BonusGame().pvpSymbolsPerSpin.Min, 1);
    EXPECT_NEAR(a.BonusGameReward().TotalValue * 100, static_cast<double>(a.FreeSpinProfit), 1e-6);
    const auto chains = a.BonusGameReward().Count + b.BonusGameReward().Count;
    a.Merge(b);
    EXPECT_EQ(a.BonusGameReward().Count, chains);
    EXPECT_EQ(a.NormalGame().pvpSymbolsPerSpin.Count, 40'000);

    nlohmann::json saved;
    a.SaveCounters(saved);
    VarnholdSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusGame().multipliedLinesMultiplier.TotalValue, a.BonusGame().multipliedLinesMultiplier.TotalValue);
    EXPECT_EQ(loaded.NormalGame().pvpMultiplier.Count, a.NormalGame().pvpMultiplier.Count);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Normal Game");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game");
    EXPECT_EQ(groups[1].Entries().at(3).Title, "Total reward from the entire bonus game (Bet Multiplier)");
}
