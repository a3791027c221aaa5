// ZuDeruvuzaDarezi's rules: the gnome found, placed or missing, the bonus game hit, the wild
// collection through the stages, the gnome's square in the free spins and its new positions, the
// bought draw, the statistics, and the files the loader refuses.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSimulationData.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of five rows, one pay line over the top row. The base draw holds only A and W (wilds on
// the first reel), the free-spin draw only A; the tests script most screens themselves.
const char* const TinyGnome = R"({
  "slotData": {"id": 81, "name": "Tiny Gnome", "scene": "TinyGnome"},
  "reelsSizes": [5, 5, 5, 5, 5],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,100,200,400"},
    {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "G", "payouts": "0,0,50,100,1000", "matchType": "WILD_LINE"}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}],
  "lines": [[0, 0, 0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [0, 1, 1, 1, 1]},
      {"symbolName": "G", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "W", "weightPerReel": [1, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "G", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {"gnomeSymbol": "G", "wildSymbol": "W", "gnomeSymbolDrawChanceInPercents": 10,
    "awardedFreeSpinsCountForBonusGameHit": 5,
    "bonusGameStagesConfiguration": [
      {"symbolSize": 2, "awardedFreeSpinsForReachStage": 2, "numberOfRequiredWildsToReachStage": 3},
      {"symbolSize": 3, "awardedFreeSpinsForReachStage": 3, "numberOfRequiredWildsToReachStage": 4},
      {"symbolSize": 4, "awardedFreeSpinsForReachStage": 4, "numberOfRequiredWildsToReachStage": 5},
      {"symbolSize": 5, "awardedFreeSpinsForReachStage": 6, "numberOfRequiredWildsToReachStage": 6}]}
})";

class Controller final : public ZuDeruvuzaDareziSlotController {
public:
    using ZuDeruvuzaDareziSlotController::BonusGameSymbolsDraw;
    using ZuDeruvuzaDareziSlotController::PlayRound;
    using ZuDeruvuzaDareziSlotController::ZuDeruvuzaDareziSlotController;

    std::shared_ptr<const ZuDeruvuzaDareziRoundResult> Play(std::int64_t freeSpins, const SlotGrid* screen) {
        return std::dynamic_pointer_cast<const ZuDeruvuzaDareziRoundResult>(PlayRound(100, 100, freeSpins, screen));
    }
};

struct Rig {
    explicit Rig(const std::string& text = TinyGnome) : rules(text) {}
    machinerules::Rig<ZuDeruvuzaDareziConfiguration> rules;
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
    Controller controller{rules.Services(), rules.freeSpins.get(), random};

    // A screen of A with the given symbols ("W" or "G") on the given (reel, row) cells.
    SlotGrid Screen(const std::vector<std::pair<const char*, SlotPosition>>& cells) const {
        const auto& config = rules.config();
        SlotGrid grid(5, std::vector<SlotSymbolInstance>(5, SlotSymbolInstance(*config.GetSymbolByName("A"))));
        for (const auto& [name, at] : cells)
            grid[static_cast<std::size_t>(at.first)][static_cast<std::size_t>(at.second)] =
                SlotSymbolInstance(*config.GetSymbolByName(name));
        return grid;
    }
};

std::vector<std::pair<const char*, SlotPosition>> GnomeAndWilds(SlotPosition gnome, int wilds) {
    std::vector<std::pair<const char*, SlotPosition>> cells{{"G", gnome}};
    for (int i = 0; i < wilds; ++i) cells.push_back({"W", {1 + i / 5, i % 5}});
    return cells;
}

int Count(const SlotGrid& grid, const char* name) {
    int n = 0;
    for (const auto& reel : grid)
        for (const auto& cell : reel) n += cell.Symbol()->symbolName == name ? 1 : 0;
    return n;
}

void Reels(RawJson& j, std::vector<int> sizes) {
    j["reelsSizes"] = sizes;
    for (auto& table : j["symbolsProviders"])
        for (auto& w : table["symbolDrawWeights"]) w["weightPerReel"] = std::vector<int>(sizes.size(), 1);
    j["lines"] = RawJson::array({std::vector<int>(sizes.size(), 0)});
}

}  // namespace

// The paid round's scripted screens: each row would catch a hit, a collection or a stage computed
// from the wrong screen, the wrong gnome or the wrong count.
TEST(ZuDeruvuzaDareziRulesTest, PaidRoundsFindThePlaceOrMissTheGnomeAndCollectTheirWildsThroughTheStages) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, SlotPosition>> cells;
        std::vector<double> reals;  // the chance rolls
        std::vector<std::int64_t> ints;  // the gnome's placement
        std::optional<SlotPosition> position;
        bool hit;
        std::vector<std::int32_t> collected;  // per step
        std::int32_t sizeAfter;
        std::int64_t freeSpins;
        std::int32_t carried;
    };
    const std::vector<Case> cases = {
        {"gnome without wild", {{"G", {2, 3}}}, {}, {}, SlotPosition{2, 3}, false, {}, 1, 0, 0},
        {"placed on the only wild", {{"W", {2, 2}}}, {0.05}, {12}, SlotPosition{2, 2}, true, {}, 1, 5, 0},
        {"roll above the chance", {{"W", {2, 2}}}, {0.2}, {}, std::nullopt, false, {}, 0, 0, 0},
        {"two gnomes: lowest reel first", {{"G", {3, 0}}, {"G", {1, 4}}, {"W", {4, 4}}}, {}, {}, SlotPosition{1, 4},
         true, {1}, 1, 5, 1},
        {"exactly the missing wilds", GnomeAndWilds({0, 0}, 3), {}, {}, SlotPosition{0, 0}, true, {3}, 2, 7, 0},
        {"two stages in one round", GnomeAndWilds({0, 0}, 9), {}, {}, SlotPosition{0, 0}, true, {3, 4, 2}, 3, 10, 2},
        {"every stage: full size", GnomeAndWilds({0, 0}, 20), {}, {}, SlotPosition{0, 0}, true, {3, 4, 5, 6}, 5, 20,
         0},
    };
    for (const auto& c : cases) {
        Rig rig;
        for (auto r : c.reals) rig.script->QueueReal(r);
        for (auto i : c.ints) rig.script->QueueInt(i);
        const auto screen = rig.Screen(c.cells);
        const auto round = rig.controller.Play(0, &screen);
        ASSERT_TRUE(round) << c.name;
        EXPECT_EQ(rig.script->Remaining(), 0u) << c.name;
        EXPECT_EQ(round->GrowingGnomeSymbolStartPos, c.position) << c.name;
        EXPECT_EQ(round->IsBonusGameHit, c.hit) << c.name;
        std::vector<std::int32_t> collected;
        for (const auto& step : round->WildsCollections) collected.push_back(step.CollectedWilds);
        EXPECT_EQ(collected, c.collected) << c.name;
        EXPECT_EQ(rig.controller.CurrentGnomeSymbolSize(), c.sizeAfter) << c.name;
        EXPECT_EQ(round->WonFreeSpins(), c.freeSpins) << c.name;
        EXPECT_EQ(rig.controller.CollectedWildsCount(), c.carried) << c.name;
        EXPECT_FALSE(round->HasSymbolsToDisplayDuringBonusGame) << c.name;
    }
}

TEST(ZuDeruvuzaDareziRulesTest, StepsNameTheirStageTheNextRequirementAndTheFullSize) {
    Rig rig;
    const auto screen = rig.Screen(GnomeAndWilds({0, 0}, 18));
    const auto round = rig.controller.Play(0, &screen);
    ASSERT_EQ(round->WildsCollections.size(), 4u);
    const auto& second = round->WildsCollections[1];
    EXPECT_TRUE(second.IncreaseGnomeSymbolSize);
    EXPECT_EQ(second.GnomeSymbolSizeAfterWildsCollection, 3);
    EXPECT_EQ(second.AdditionalFreeSpins, 3);
    EXPECT_EQ(second.RequiredSumOfCollectedWildsInCurrentStageToReachNextStage, 5);
    const auto& last = round->WildsCollections.back();
    EXPECT_TRUE(last.IsMaxSymbolSize);
    EXPECT_EQ(last.RequiredSumOfCollectedWildsInCurrentStageToReachNextStage, std::nullopt);
    EXPECT_EQ(round->WildPositionsInBonusGameRound.size(), 18u);
    EXPECT_EQ(round->CurrentGnomeSymbolSize, 1);
}

// A stage with requirement 0 would otherwise grow the gnome for nothing, or count wilds toward a
// stage that never comes.
TEST(ZuDeruvuzaDareziRulesTest, AStageRequiringNoWildsStopsTheGrowthBelowIt) {
    RawJson json = RawJson::parse(TinyGnome);
    json["machine"]["bonusGameStagesConfiguration"][1]["numberOfRequiredWildsToReachStage"] = 0;
    Rig rig(json.dump());
    const auto screen = rig.Screen(GnomeAndWilds({0, 0}, 9));
    const auto round = rig.controller.Play(0, &screen);
    ASSERT_EQ(round->WildsCollections.size(), 1u);
    EXPECT_EQ(rig.controller.CurrentGnomeSymbolSize(), 2);
    EXPECT_EQ(rig.controller.CollectedWildsCount(), 0);
    EXPECT_EQ(round->WonFreeSpins(), 7);
}

// The chance roll succeeds at most at the chance: a chance of 0 must not place a gnome on a roll of
// exactly 0 (nothing is rolled at all).
TEST(ZuDeruvuzaDareziRulesTest, AChanceOfZeroNeverPlacesAGnome) {
    RawJson json = RawJson::parse(TinyGnome);
    json["machine"]["gnomeSymbolDrawChanceInPercents"] = 0;
    Rig rig(json.dump());
    const auto screen = rig.Screen({{"W", {2, 2}}});
    const auto round = rig.controller.Play(0, &screen);  // a roll would throw: the script is empty
    EXPECT_FALSE(round->GrowingGnomeSymbolStartPos);
    EXPECT_FALSE(round->IsBonusGameHit);
}

// The free spins: the square is written over the drawn screen at a new place and the drawn screen is
// kept for the reels; wilds under the square are not collected; the count carries over.
TEST(ZuDeruvuzaDareziRulesTest, FreeSpinsMoveTheSquareWriteItAndCollectTheWildsBesideIt) {
    Rig rig;
    const auto paid = rig.Screen(GnomeAndWilds({0, 0}, 3));
    rig.controller.Play(0, &paid);  // size 2
    ASSERT_EQ(rig.controller.CurrentGnomeSymbolSize(), 2);
    // Size 2 leaves 4 × 4 start cells: 5 is (1, 1), covering (1..2, 1..2).
    rig.script->QueueInt(5);
    const auto screen = rig.Screen({{"W", {1, 1}}, {"W", {4, 4}}, {"W", {0, 3}}});
    const auto round = rig.controller.Play(5, &screen);
    EXPECT_EQ(round->GrowingGnomeSymbolStartPos, (SlotPosition{1, 1}));
    ASSERT_TRUE(round->HasSymbolsToDisplayDuringBonusGame);
    EXPECT_EQ(Count(round->SymbolsToDisplayDuringBonusGame, "W"), 3);
    EXPECT_EQ(Count(round->FirstDraw, "G"), 4);
    EXPECT_EQ(round->WildPositionsInBonusGameRound, (std::vector<SlotPosition>{{0, 3}, {4, 4}}));
    EXPECT_FALSE(round->IsBonusGameHit);
    EXPECT_EQ(rig.controller.CollectedWildsCount(), 2);
    EXPECT_EQ(round->WonFreeSpins(), 0);

    // A repeated pick of the last start is drawn again.
    rig.script->QueueInts({5, 0});
    const auto next = rig.controller.Play(4, nullptr);
    EXPECT_EQ(next->GrowingGnomeSymbolStartPos, (SlotPosition{0, 0}));
}

TEST(ZuDeruvuzaDareziRulesTest, AFreeSpinAtFullSizeCoversTheScreenFromTheCornerAndCollectsNothing) {
    Rig rig;
    const auto paid = rig.Screen(GnomeAndWilds({0, 0}, 18));
    rig.controller.Play(0, &paid);
    const auto screen = rig.Screen({{"W", {3, 3}}});
    const auto round = rig.controller.Play(3, &screen);  // no position is drawn at full size
    EXPECT_TRUE(round->GnomeSymbolHasMaxSizeOnRoundStart);
    EXPECT_EQ(round->GrowingGnomeSymbolStartPos, (SlotPosition{0, 0}));
    EXPECT_EQ(Count(round->FirstDraw, "G"), 25);
    EXPECT_TRUE(round->WildsCollections.empty());
    EXPECT_TRUE(round->WildPositionsInBonusGameRound.empty());
    EXPECT_EQ(round->LineHitResults.size(), 1u);
    EXPECT_EQ(round->WonCoins(), 1000);
}

// A new place must let the square fit and must never be the last start.
TEST(ZuDeruvuzaDareziRulesTest, NewPositionsFitTheSquareAndNeverRepeatTheLastStart) {
    machinerules::Rig<ZuDeruvuzaDareziConfiguration> rules(TinyGnome);
    Controller controller(rules.Services(), rules.freeSpins.get(), rules.random);
    for (int size = 2; size <= 4; ++size) {
        auto paid = SlotGrid(5, std::vector<SlotSymbolInstance>(5, SlotSymbolInstance(*rules.config().GetSymbolByName("A"))));
        paid[0][0] = SlotSymbolInstance(*rules.config().GnomeSymbol());
        const int wilds[] = {0, 0, 3, 7, 12};
        for (int i = 0; i < wilds[size]; ++i)
            paid[static_cast<std::size_t>(1 + i / 5)][static_cast<std::size_t>(i % 5)] =
                SlotSymbolInstance(*rules.config().WildSymbol());
        controller.Play(0, &paid);
        ASSERT_EQ(controller.CurrentGnomeSymbolSize(), size);
        auto last = controller.LastGnomeStartPosition();
        for (int i = 0; i < 200; ++i) {
            const auto round = controller.Play(2, nullptr);  // the free-spin draw holds no wild
            const auto at = *round->GrowingGnomeSymbolStartPos;
            EXPECT_LE(at.first + size, 5);
            EXPECT_LE(at.second + size, 5);
            EXPECT_NE(std::optional<SlotPosition>(at), last);
            last = at;
        }
    }
}

// The bought draw: a gnome placed on a screen without gnomes, and a wild only when none came.
TEST(ZuDeruvuzaDareziRulesTest, ABoughtDrawPlacesAGnomeAndAWildOnlyWhereNoneCame) {
    {
        Rig rig;  // the base draw has wilds on the whole first reel
        rig.script->QueueInt(24);
        const auto grid = rig.controller.BonusGameSymbolsDraw(BonusGameTier::TIER_1);
        EXPECT_EQ(Count(grid, "G"), 1);
        EXPECT_EQ(grid[4][4].Symbol()->symbolName, "G");
        EXPECT_EQ(Count(grid, "W"), 5);
        EXPECT_EQ(rig.script->Remaining(), 0u);
        const auto round = rig.controller.Play(0, &grid);
        EXPECT_TRUE(round->IsBonusGameHit);
    }
    RawJson json = RawJson::parse(TinyGnome);
    json["symbolsProviders"]["base"]["symbolDrawWeights"][0]["weightPerReel"] = {1, 1, 1, 1, 1};
    json["symbolsProviders"]["base"]["symbolDrawWeights"][2]["weightPerReel"] = {0, 0, 0, 0, 0};
    Rig rig(json.dump());
    // Gnome on cell 7 (1, 2); the wild's first pick falls on it, so the other 24 cells are drawn from.
    rig.script->QueueInts({7, 7, 7});
    const auto grid = rig.controller.BonusGameSymbolsDraw(BonusGameTier::TIER_1);
    EXPECT_EQ(grid[1][2].Symbol()->symbolName, "G");
    EXPECT_EQ(grid[1][3].Symbol()->symbolName, "W");
    EXPECT_EQ(Count(grid, "W"), 1);
}

// The statistics count a bonus game at its last free spin and add up across workers and saved runs.
TEST(ZuDeruvuzaDareziRulesTest, StatisticsCountFinishedBonusGamesAndSurviveMergeAndSave) {
    Rig rig;
    ZuDeruvuzaDareziSimulationData data;
    const auto paid = rig.Screen(GnomeAndWilds({0, 0}, 3));
    data.AddRoundResult(rig.controller, *rig.controller.Play(0, &paid), 0, false);
    const auto screen = rig.Screen({{"W", {4, 4}}});
    rig.script->QueueInt(5);
    data.AddRoundResult(rig.controller, *rig.controller.Play(1, &screen), 1, true);
    EXPECT_EQ(data.BonusGamesByFinalGnomeSize(), (std::map<std::int64_t, std::int64_t>{{2, 1}}));
    EXPECT_EQ(data.CollectedWildsStats().TotalValue, 4);
    EXPECT_EQ(data.PrizePerBetStats().Count, 1);

    nlohmann::json saved;
    data.SaveCounters(saved);
    ZuDeruvuzaDareziSimulationData loaded;
    loaded.LoadCounters(saved);
    loaded.Merge(data);
    EXPECT_EQ(loaded.BonusGamesByFinalGnomeSize().at(2), 2);
    EXPECT_EQ(loaded.CollectedWildsStats().TotalValue, 8);
    std::vector<std::string> names;
    for (const auto& group : loaded.GetAdditionalStatGroups()) names.push_back(group.GroupName);
    EXPECT_EQ(names, (std::vector<std::string>{"Max gnome symbol size in bonus game", "Wilds statistics", "Win rate",
                                               "Bonus Game"}));
    EXPECT_EQ(loaded.GetAdditionalStatGroups()[0].Entries()[0].Title, "2x2");
}

// Each would otherwise fail or misplace the gnome at a spin.
TEST(ZuDeruvuzaDareziFileTest, MachinesTheGnomeCannotPlayOnAreRefused) {
    machinerules::ExpectRefusedAtTheirFields<ZuDeruvuzaDareziConfiguration>(TinyGnome, {
        {"reelsSizes", [](RawJson& j) { Reels(j, {5, 5, 5, 5}); }},
        {"reelsSizes", [](RawJson& j) { Reels(j, {4, 4, 4, 4, 4}); }},
        {"reelsSizes", [](RawJson& j) { Reels(j, {5, 5, 6, 5, 5}); }},
        {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        {"machine.gnomeSymbol", [](RawJson& j) { j["machine"]["gnomeSymbol"] = "NOPE"; }},
        {"machine.wildSymbol", [](RawJson& j) { j["machine"].erase("wildSymbol"); }},
        {"machine.bonusGameStagesConfiguration",
         [](RawJson& j) { j["machine"]["bonusGameStagesConfiguration"].erase(3); }},
        {"machine.bonusGameStagesConfiguration[1].symbolSize",
         [](RawJson& j) { j["machine"]["bonusGameStagesConfiguration"][1]["symbolSize"] = 4; }},
        {"machine.gnomeSymbolDrawChanceInPercents",
         [](RawJson& j) { j["machine"]["gnomeSymbolDrawChanceInPercents"] = 150; }},
    });
}
