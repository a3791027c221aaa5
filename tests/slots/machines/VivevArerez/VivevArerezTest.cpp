// VivevArerez's rules: the bonus game's points, checkpoints and reel multipliers, the line wins they
// multiply, the rounds that start it and the rounds played in it, the statistics, and the files the
// loader refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/VivevArerez/VivevArerezSimulationData.h"
#include "slots/machines/VivevArerez/VivevArerezSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of one row. The paid draw gives F F F A A (three free-spin scatters: 10 free spins, and
// a line of two A that pays nothing); the bonus-game draw gives A A A F F (a line of three A paying
// 150, two points).
const char* const TinyCyber = R"({
  "slotData": {"id": 80, "name": "Tiny Cyber", "scene": "TinyCyber"},
  "reelsSizes": [1, 1, 1, 1, 1],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,150,300,600"},
    {"symbolName": "F", "payouts": "0,0,10,10,10", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [0, 0, 0, 1, 1]},
      {"symbolName": "F", "weightPerReel": [1, 1, 1, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 0, 0]},
      {"symbolName": "F", "weightPerReel": [0, 0, 0, 1, 1]}]}
  },
  "machine": {"bonusGame": {"freeSpinsCheckPointReward": 5, "multipliers": [2, 3, 4]}}
})";

// Binds the shared loader to this machine's configuration type, which is what makes the
// static_cast of `config` in the file test valid.
SlotMachineData Load(const std::string& text) { return machinerules::Load<VivevArerezConfiguration>(text); }

// The using-declarations let the tests call a single round and the reset directly, and inherit the
// constructors. Nothing is overridden, so the rules exercised are the controller's own.
class Controller final : public VivevArerezSlotController {
public:
    using VivevArerezSlotController::PlayRound;
    using VivevArerezSlotController::ResetPersistentEffects;
    using VivevArerezSlotController::VivevArerezSlotController;
};

// GoogleTest builds a new fixture for every TEST_F, so no bonus-game state or random state held in
// the rig passes from one test to the next.
class VivevArerezTest : public ::testing::Test {
protected:
    // Must stay the first member: `random` and `bonus` below are initialised from it, and members
    // are built in declaration order.
    machinerules::Rig<VivevArerezConfiguration> rig{TinyCyber};
    platform::Random& random = rig.random;
    // Non-owning: the rig holds the bonus game's provider, so this pointer is good only as long as
    // the rig is.
    RandomSymbolsProvider* bonus = rig.freeSpins.get();
    KVSlotController::Services Services() { return rig.Services(); }
    const VivevArerezConfiguration& Config() const { return rig.config(); }
    // The grid need not match the machine's five reels: Points(7) builds seven, so one round can
    // add more points than a real screen of this file could show.
    SlotGrid Points(int n) const {  // n free-spin symbols over as many one-row reels
        SlotGrid grid;
        for (int i = 0; i < n; ++i) grid.push_back({SlotSymbolInstance(*Config().GetSymbolByName("F"))});
        return grid;
    }
};

// Reels without a multiplier hold 1. Which reel a checkpoint picks is random, so tests count the
// raised reels instead of naming them.
int Above1(const std::vector<std::int32_t>& multipliers) {
    int n = 0;
    for (auto m : multipliers) n += m > 1 ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(VivevArerezTest, ThreeFreeSpinSymbolsStartTheBonusAtThreePointsWithTheScatterSpinsAlone) {
    Controller controller(Services(), bonus, random);
    // The third argument is the number of free spins: 0 makes this the paid round, drawn as F F F
    // A A, while the 10 passed further down makes that round a free one.
    const auto paid = std::dynamic_pointer_cast<const VivevArerezRoundResult>(controller.PlayRound(100, 100, 0, nullptr));
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->IsBonusGameTriggered);
    EXPECT_TRUE(controller.IsBonusGameActive());
    ASSERT_NE(paid->BonusGameResult(), nullptr);
    // One point for each F. Three is still below the first checkpoint at 5, so no reel multiplier
    // changes in this round.
    EXPECT_EQ(paid->BonusGameResult()->BonusPoints(), 3);
    EXPECT_EQ(paid->BonusGameResult()->AddedBonusPoints(), 3);
    EXPECT_FALSE(paid->BonusGameResult()->ReelMultipliersChanged());
    EXPECT_EQ(paid->WonFreeSpins(), 10);
    EXPECT_EQ(paid->WonCoins(), 0);  // scatters add no coins

    // The next round is drawn from the bonus game's table: its free-spin symbols are points only.
    const auto free = std::dynamic_pointer_cast<const VivevArerezRoundResult>(controller.PlayRound(100, 100, 10, nullptr));
    EXPECT_TRUE(free->ScatterHitResults.empty());
    EXPECT_FALSE(free->IsBonusGameTriggered);
    // The controller keeps the total between rounds: 3 from the paid draw plus 2 from A A A F F.
    // Landing exactly on 5 already counts as reaching the checkpoint.
    EXPECT_EQ(free->BonusGameResult()->BonusPoints(), 5);
    EXPECT_EQ(free->BonusGameResult()->CheckpointsReached(), (std::vector<std::int32_t>{5}));
    // This is the file's freeSpinsCheckPointReward for one checkpoint; the two F themselves add no
    // spins.
    EXPECT_EQ(free->WonFreeSpins(), 5);
    EXPECT_EQ(Above1(free->BonusGameResult()->ReelMultipliers()), 1);

    // A new paid spin has no bonus game any more.
    controller.ResetPersistentEffects();
    EXPECT_FALSE(controller.IsBonusGameActive());
}

TEST_F(VivevArerezTest, FourToElevenReachesTwoCheckpointsAndNothingGoesPastFifteen) {
    VivevArerezBonusGameState state(Config(), random);
    // Leaves the running total at 4, one short of the first checkpoint. The calls on `state` build
    // on each other, so their order matters.
    state.ProcessRound(Points(4));
    // 4 + 7 = 11 passes both 5 and 10 in a single round, so both are reported, in ascending order,
    // and the reward is paid twice: 2 × 5 = 10 free spins.
    const auto jump = state.ProcessRound(Points(7));
    EXPECT_EQ(jump.CheckpointsReached(), (std::vector<std::int32_t>{5, 10}));
    EXPECT_EQ(jump.WonFreeSpins(), 10);
    EXPECT_TRUE(jump.ReelMultipliersChanged());
    EXPECT_EQ(jump.BonusPoints(), 11);
    EXPECT_EQ(jump.AddedBonusPoints(), 7);
    // The first checkpoint's 2 and the second's 3, on two different reels.
    std::vector<std::int32_t> sorted = jump.ReelMultipliers();
    // The reels are drawn at random, so only the sorted values can be compared. Five entries with
    // a 2 and a 3 also prove that the second checkpoint did not land on the first one's reel.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{1, 1, 1, 2, 3}));

    // 11 + 5 would be 16, but the total stops at 15, so only 4 points count as added.
    const auto last = state.ProcessRound(Points(5));
    EXPECT_EQ(last.CheckpointsReached(), (std::vector<std::int32_t>{15}));
    EXPECT_EQ(last.AddedBonusPoints(), 4);
    // With the total already at the cap, a round adds no points and no spins, yet its result still
    // carries the three multipliers won earlier.
    const auto past = state.ProcessRound(Points(5));
    EXPECT_EQ(past.BonusPoints(), 15);
    EXPECT_EQ(past.AddedBonusPoints(), 0);
    EXPECT_TRUE(past.CheckpointsReached().empty());
    EXPECT_EQ(past.WonFreeSpins(), 0);
    EXPECT_EQ(Above1(past.ReelMultipliers()), 3);
}

TEST(VivevArerezBonusGameResultTest, ALineIsMultipliedByTheReelsItCoversAndTheDivisionTruncatesFirst) {
    const VivevArerezBonusGameResult result({2, 1, 3, 1, 1}, true, {5}, 5, 5, 5);
    // The product runs over the leading reels the line covers: 2 × 1 × 3 = 6 for three reels, and
    // 2 × 1 = 2 for two.
    EXPECT_EQ(result.GetMultiplierByLineLength(3), 6);
    EXPECT_EQ(result.GetMultiplierByLineLength(2), 2);
    EXPECT_EQ(result.GetMultiplierByLineLength(5), 6);
    // A length beyond the five reels is treated as all five, giving the same 6 as the full line.
    EXPECT_EQ(result.GetMultiplierByLineLength(9), 6);

    const SlotSymbol a;
    VivevArerezRoundResult round({}, {}, {}, 7, false, VivevArerezBonusGameResult({4, 1, 1, 1, 1}, true, {5}, 5, 5, 5));
    const_cast<std::vector<KVSlotLinesHitResult>&>(round.LineHitResults).emplace_back(0, std::span<const std::int32_t>{}, 3,
                                                                                      std::vector<SlotPosition>{}, 0, &a, 150);
    // 7 × 150 = 1050, and 1050 / 100 truncates to 10 before the multiplier 4 × 1 × 1 is applied.
    // Multiplying first would give 4200 / 100 = 42.
    EXPECT_EQ(round.GetWonCoins(), 40);  // 4 × (1050 / 100)

    // The bet times the payout of 100 is already about ten times INT64_MAX, and even the divided
    // value, INT64_MAX / 10, cannot take a multiplier of 1000 × 1000 × 1000. The win must throw
    // instead of wrapping.
    VivevArerezRoundResult huge({}, {}, {}, INT64_MAX / 10, false, VivevArerezBonusGameResult({1000, 1000, 1000, 1, 1}, true, {}, 15, 0, 0));
    const_cast<std::vector<KVSlotLinesHitResult>&>(huge.LineHitResults).emplace_back(0, std::span<const std::int32_t>{}, 5,
                                                                                     std::vector<SlotPosition>{}, 0, &a, 100);
    EXPECT_THROW(huge.GetWonCoins(), std::overflow_error);
}

TEST_F(VivevArerezTest, TheStatisticsCountAFinishedBonusGameAtTheNextPaidSpinWithItsPoints) {
    Controller controller(Services(), bonus, random);
    VivevArerezSimulationData data;
    SlotFullResult full;
    controller.SimulateFullRoundInto(full, 100, 100, false, nullptr);
    // FreeSpinsHistory runs parallel to RoundResult. Its value is 0 for the paid round, and that
    // is how the data tells a new paid spin from a round inside the bonus game.
    for (std::size_t r = 0; r < full.RoundResult.size(); ++r)
        data.AddRoundResult(controller, *full.RoundResult[r], full.FreeSpinsHistory[r], full.FreeSpinsHistory[r] > 0);
    EXPECT_EQ(data.BonusGames(), 0);  // counted with the next paid spin
    const auto* last = dynamic_cast<const VivevArerezRoundResult*>(full.RoundResult.back().get());
    ASSERT_NE(last, nullptr);
    // Copied out now because `last` points into `full`, which the next simulation fills again.
    const auto points = last->BonusGameResult()->BonusPoints();
    EXPECT_EQ(points, 15);  // two points a round over 10 + 15 spins
    controller.SimulateFullRoundInto(full, 100, 100, false, nullptr);
    // Only the new paid round is added. It closes the previous bonus game, while the one it starts
    // itself stays uncounted, hence the total of 1.
    data.AddRoundResult(controller, *full.RoundResult[0], 0, false);
    EXPECT_EQ(data.BonusGames(), 1);
    EXPECT_EQ(data.BonusPointsStats().TotalValue, 15);
    const auto& rows = data.Checkpoints();
    ASSERT_EQ(rows.size(), 4u);
    // Row 0 stands for the start and rows 1 to 3 for the checkpoints. A game that climbs to 15
    // hits every row once but completes only the row where it ended, so row 3 has a completion and
    // row 0 has none.
    for (const auto& row : rows) EXPECT_EQ(row.HitCount, 1) << row.Points;
    EXPECT_EQ(rows[3].CompleteCount, 1);
    EXPECT_EQ(rows[0].CompleteCount, 0);

    const auto groups = data.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    EXPECT_EQ(groups[0].Entries()[0].Title, "Base Win Rate");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game Checkpoint Stats");
    EXPECT_EQ(groups[1].Entries()[3].Title, "Checkpoint #3 (15)");
    EXPECT_EQ(groups[1].Entries()[3].Value, "Hits / bonus: 1.000\t Completions / bonus: 1.000");

    nlohmann::json saved;
    data.SaveCounters(saved);
    VivevArerezSimulationData loaded;
    loaded.LoadCounters(saved);
    // The restored counters are merged with the data they were saved from, so each count must
    // double from 1 to 2. A counter lost in the save, the load or the merge would stay at 1 or
    // below.
    loaded.Merge(data);
    EXPECT_EQ(loaded.BonusGames(), 2);
    EXPECT_EQ(loaded.Checkpoints()[3].CompleteCount, 2);
}

// Each would otherwise fail at a spin: a checkpoint with no reel left to draw, a bonus game without
// its draw, bonus purchase the machine does not sell, a negative multiplier.
TEST(VivevArerezFileTest, MachinesItCannotPlayAreRefusedAndTheMultiplierListIsFittedToTheCheckpoints) {
    // Each entry pairs the field at which the loader must refuse the file with the edit that
    // spoils it.
    machinerules::ExpectRefusedAtTheirFields<VivevArerezConfiguration>(TinyCyber, {
        {"reelsSizes",
         [](RawJson& j) {
             // The line and the weights are cut to three reels as well, so the file stays
             // consistent and the reel count itself is what gets refused.
             j["reelsSizes"] = {1, 1, 1};
             j["lines"] = RawJson::parse("[[0, 0, 0]]");
             for (auto& table : j["symbolsProviders"])
                 for (auto& w : table["symbolDrawWeights"]) w["weightPerReel"] = {1, 1, 1};
         }},
        {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        {"machine.bonusGame.multipliers[1]", [](RawJson& j) { j["machine"]["bonusGame"]["multipliers"][1] = -2; }},
    });
    RawJson json = RawJson::parse(TinyCyber);
    // One multiplier for three checkpoints: the list is padded with 1, which leaves a line's win
    // unchanged.
    json["machine"]["bonusGame"]["multipliers"] = {7};
    auto shorter = Load(json.dump());
    EXPECT_EQ(static_cast<const VivevArerezConfiguration&>(*shorter.config).BonusGameConfig().Multipliers(),
              (std::vector<std::uint32_t>{7, 1, 1}));
    // A fourth multiplier has no checkpoint to belong to, so it is dropped and the file still
    // loads.
    json["machine"]["bonusGame"]["multipliers"] = {2, 3, 4, 5};
    auto longer = Load(json.dump());
    EXPECT_EQ(static_cast<const VivevArerezConfiguration&>(*longer.config).BonusGameConfig().Multipliers(),
              (std::vector<std::uint32_t>{2, 3, 4}));
}
