// DadedeDurevidu's rules: the feature's roll, the multiplied cells and the lines they multiply, the
// won coins with a coin scatter beside multiplied lines, the bought draw by tier, the statistics, and
// the files the loader refuses.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSimulationData.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows, one pay line over the top row. A pays on the line, C is a coin scatter and
// F the free-spins scatter; the tests script most screens themselves. Every table entry weighs 1, so
// a weighted draw of k picks entry k.
const char* const TinySkulls = R"({
  "slotData": {"id": 91, "name": "Tiny Skulls", "scene": "TinySkulls"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,100,200,400"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "C", "payouts": "0,0,300,600,900", "matchType": "SCATTER", "isOneInstancePerReel": true},
    {"symbolName": "F", "payouts": "0,0,8,10,12", "matchType": "SCATTER", "payoutType": "FREE_SPINS",
     "isOneInstancePerReel": true}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}, {"tier": "TIER_3", "betMultiplier": 90}],
  "lines": [[0, 0, 0, 0, 0]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "F", "weightPerReel": [5, 5, 5, 5, 5]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {"featureHitChanceInPercents": 50,
    "featureMultipliedSymbolsCountConfig": [{"symbolsCount": 2, "weight": 1}, {"symbolsCount": 20, "weight": 1}],
    "featurePayoutMultipliers": [{"linePayoutMultiplier": 2, "weight": 1}, {"linePayoutMultiplier": 3, "weight": 1}],
    "bonusGameMultipliedSymbolsCountConfig": [{"symbolsCount": 1, "weight": 1}],
    "bonusGamePayoutMultipliers": [{"linePayoutMultiplier": 5, "weight": 1}]}
})";

class Controller final : public DadedeDureviduSlotController {
public:
    using DadedeDureviduSlotController::BonusGameSymbolsDraw;
    using DadedeDureviduSlotController::DadedeDureviduSlotController;
    using DadedeDureviduSlotController::PlayRound;

    std::shared_ptr<const DadedeDureviduRoundResult> Play(std::int64_t freeSpins, const SlotGrid* screen) {
        return std::dynamic_pointer_cast<const DadedeDureviduRoundResult>(PlayRound(100, 100, freeSpins, screen));
    }
};

struct Rig {
    explicit Rig(const std::string& text = TinySkulls) : rules(text) {}
    machinerules::Rig<DadedeDureviduConfiguration> rules;
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
    Controller controller{rules.Services(), rules.freeSpins.get(), random};

    SlotGrid Screen(const std::vector<std::string>& reels) const { return machinerules::Screen(rules.config(), reels); }
};

// The index of cell (reel, row) among the candidates still left after the earlier picks, which the
// controller removes by moving the last candidate into the picked one's place.
struct Candidates {
    std::vector<SlotPosition> cells;
    Candidates() {
        for (std::int32_t x = 0; x < 5; ++x)
            for (std::int32_t y = 0; y < 3; ++y) cells.emplace_back(x, y);
    }
    std::int64_t Take(SlotPosition cell) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == cell) {
                cells[i] = cells.back();
                cells.pop_back();
                return static_cast<std::int64_t>(i);
            }
        throw std::logic_error("no such candidate");
    }
};

}  // namespace

// Each row would catch a feature started on the wrong roll, multipliers put on the wrong cells or
// lines, or coins that drop the plain scatter payout or multiply it.
TEST(DadedeDureviduRulesTest, PaidRoundsRollTheFeatureMultiplyTheirLinesAndKeepScatterCoinsPlain) {
    struct Case {
        const char* name;
        std::vector<std::string> screen;
        std::optional<std::vector<SlotPosition>> cells;  // the feature's picks (none: the roll fails)
        std::vector<std::int64_t> multiplierDraws;       // 1 -> x2, 2 -> x3
        std::vector<std::int64_t> linesMultipliers;
        std::int64_t coins;
    };
    const std::vector<Case> cases = {
        {"roll above the chance", {"ACB", "ACB", "ACB", "BBB", "BBB"}, std::nullopt, {}, {}, 100 + 300},
        {"feature without line hits", {"BAB", "BAB", "BBB", "BBB", "BBB"}, std::vector<SlotPosition>{{0, 0}, {1, 1}}, {1, 2}, {}, 0},
        {"2 and 3 on one line", {"ABB", "ABB", "ABB", "BBB", "BBB"}, std::vector<SlotPosition>{{0, 0}, {1, 0}}, {1, 2}, {6}, 600},
        {"a multiplied cell off the line", {"ABB", "ABB", "ABB", "BBB", "BBB"}, std::vector<SlotPosition>{{0, 0}, {4, 2}}, {2, 2}, {3}, 300},
        {"a coin scatter beside a multiplied line", {"ACB", "ACB", "ACB", "BBB", "BBB"}, std::vector<SlotPosition>{{0, 0}, {1, 0}}, {1, 2}, {6}, 600 + 300},
        {"a coin scatter beside a line multiplied by 1", {"ACB", "ACB", "ACB", "BBB", "BBB"}, std::vector<SlotPosition>{{4, 0}, {4, 1}}, {1, 1}, {1}, 100 + 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const auto screen = rig.Screen(c.screen);
        rig.script->QueueReal(c.cells ? 0.5 : 0.51);
        if (c.cells) {
            rig.script->QueueInt(1);  // two cells
            Candidates candidates;
            for (std::size_t i = 0; i < c.cells->size(); ++i) {
                rig.script->QueueInt(candidates.Take((*c.cells)[i]));
                rig.script->QueueInt(c.multiplierDraws[i]);
            }
        }
        const auto round = rig.controller.Play(0, &screen);
        EXPECT_EQ(rig.script->Remaining(), 0u);
        EXPECT_EQ(round->IsFeatureHit, c.cells.has_value());
        EXPECT_EQ(round->HasMultipliedSymbolsInfo, c.cells.has_value());
        if (c.cells) {
            EXPECT_EQ(round->MultipliedSymbolsInfo.MultipliedSymbolsPositions, *c.cells);
        }
        EXPECT_EQ(round->LinesMultipliers, c.linesMultipliers);
        EXPECT_EQ(round->WonCoins(), c.coins);
        EXPECT_EQ(round->FirstDraw[0][0].Symbol(), screen[0][0].Symbol()) << "the feature changes no symbol";
    }
}

// A chance of 0 must not start the feature even when the generator would give exactly 0.
TEST(DadedeDureviduRulesTest, AChanceOfZeroNeverStartsTheFeature) {
    RawJson file = RawJson::parse(TinySkulls);
    file["machine"]["featureHitChanceInPercents"] = 0;
    Rig rig(file.dump());
    rig.script->QueueReal(0.0);
    const auto screen = rig.Screen({"ABB", "ABB", "ABB", "BBB", "BBB"});
    const auto round = rig.controller.Play(0, &screen);
    EXPECT_FALSE(round->IsFeatureHit);
    EXPECT_FALSE(round->HasMultipliedSymbolsInfo);
    EXPECT_EQ(round->WonCoins(), 100);
}

// Would catch a free-spins symbol carrying a multiplier, a cell multiplied twice, or a shortfall of
// eligible cells looping or failing; and free spins using the paid round's tables or rolling.
TEST(DadedeDureviduRulesTest, MoreCellsAskedThanEligibleMultiplyEveryOtherCellAndFreeSpinsAlwaysMultiply) {
    Rig rig;
    auto seeded = std::make_shared<platform::SeededRandomSource>(3);
    platform::Random random{seeded};
    Controller controller{rig.rules.Services(), rig.rules.freeSpins.get(), random};
    const auto screen = rig.Screen({"FFF", "FAF", "FFF", "FFB", "FFF"});
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto round = controller.Play(0, &screen);
        if (!round->IsFeatureHit || round->MultipliedSymbolsCount() != 2) continue;
        std::set<SlotPosition> cells(round->MultipliedSymbolsInfo.MultipliedSymbolsPositions.begin(),
                                     round->MultipliedSymbolsInfo.MultipliedSymbolsPositions.end());
        EXPECT_EQ(cells, (std::set<SlotPosition>{{1, 1}, {3, 2}}));
    }
    MultipliedSymbolsData data;
    controller.DrawMultipliersForSymbols(screen, 20, rig.rules.config().FeaturePayoutMultipliers(), data);
    EXPECT_EQ(data.MultipliedSymbolsPositions.size(), 2u);
    controller.DrawMultipliersForSymbols(screen, 0, rig.rules.config().FeaturePayoutMultipliers(), data);
    EXPECT_TRUE(data.MultipliedSymbolsPositions.empty());

    // A free spin: no roll, the bonus tables (one cell at x5).
    const auto line = rig.Screen({"ABB", "ABB", "ABB", "BBB", "BBB"});
    rig.script->QueueInts({1, 0, 1});
    const auto free = rig.controller.Play(2, &line);
    EXPECT_EQ(rig.script->Remaining(), 0u);
    EXPECT_FALSE(free->IsFeatureHit);
    ASSERT_EQ(free->MultipliedSymbolsCount(), 1);
    EXPECT_EQ(free->LinesMultipliers, (std::vector<std::int64_t>{5}));
    EXPECT_EQ(free->WonCoins(), 500);
}

// Would catch a bought screen with too few, stacked or leftover free-spins symbols, and a tier outside
// the three accepted as one of them.
TEST(DadedeDureviduRulesTest, ABoughtDrawPlacesItsTiersFreeSpinsSymbolsOnDistinctCells) {
    Rig rig;
    auto seeded = std::make_shared<platform::SeededRandomSource>(11);
    platform::Random random{seeded};
    Controller controller{rig.rules.Services(), rig.rules.freeSpins.get(), random};
    const std::vector<std::pair<BonusGameTier, int>> tiers = {
        {BonusGameTier::TIER_1, 3}, {BonusGameTier::TIER_2, 4}, {BonusGameTier::TIER_3, 5}};
    for (const auto& [tier, symbols] : tiers) {
        for (int i = 0; i < 10; ++i) {
            const auto grid = controller.BonusGameSymbolsDraw(tier);
            int count = 0;
            for (const auto& reel : grid)
                for (const auto& cell : reel) count += cell.Symbol()->symbolName == "F" ? 1 : 0;
            EXPECT_EQ(count, symbols);
        }
    }
    try {
        controller.BonusGameSymbolsDraw(static_cast<BonusGameTier>(3));
        ADD_FAILURE() << "a fourth tier was accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("bonusGameTier"), std::string::npos) << error.what();
    }
}

// The statistics count the trigger, the multipliers and the bonus game's prize by its trigger count,
// and add up across workers and saved runs.
TEST(DadedeDureviduRulesTest, StatisticsCountBonusGamesByTriggerAndSurviveMergeAndSave) {
    Rig rig;
    DadedeDureviduSimulationData data;
    const auto paid = rig.Screen({"FBB", "FBB", "FBB", "BBB", "BBB"});
    rig.script->QueueReal(0.9);
    data.AddRoundResult(rig.controller, *rig.controller.Play(0, &paid), 0, false);
    const auto free = rig.Screen({"ABB", "ABB", "ABB", "BBB", "BBB"});
    rig.script->QueueInts({1, 0, 1});
    data.AddRoundResult(rig.controller, *rig.controller.Play(1, &free), 1, true);
    EXPECT_EQ(data.NormalGameSymbolHits(), (std::map<std::int64_t, std::int64_t>{{3, 1}}));
    EXPECT_EQ(data.BonusGameMultipliers(), (std::map<std::int64_t, std::int64_t>{{5, 1}}));
    ASSERT_EQ(data.RewardByTriggerCount().count(3), 1u);
    EXPECT_DOUBLE_EQ(data.RewardByTriggerCount().at(3).TotalValue, 5.0);
    EXPECT_EQ(data.MultipliedLineHits(), 1);

    nlohmann::json saved;
    data.SaveCounters(saved);
    DadedeDureviduSimulationData loaded;
    loaded.LoadCounters(saved);
    loaded.Merge(data);
    EXPECT_EQ(loaded.NormalGameSymbolHits().at(3), 2);
    EXPECT_EQ(loaded.RewardByTriggerCount().at(3).Count, 2);
    EXPECT_EQ(loaded.AllLineHits(), 2);
    std::vector<std::string> names;
    for (const auto& group : loaded.GetAdditionalStatGroups()) names.push_back(group.GroupName);
    EXPECT_EQ(names, (std::vector<std::string>{"Free Spins Hits", "Free Spins Symbol Hits - Normal Game",
                                               "Free Spins Symbol Hits - Bonus Game", "Bonus Game Reward",
                                               "Lines with Multiplier", "Distributed Multipliers - Feature",
                                               "Distributed Multipliers - Bonus Game"}));
    EXPECT_EQ(loaded.GetAdditionalStatGroups()[3].Entries()[0].Title, "Bet Multiplier for x3 Free Spins Symbols");
    EXPECT_EQ(loaded.GetAdditionalStatGroups()[4].Entries()[0].Value, "2 -> 100.00%");
}

// Each would otherwise fail a weighted draw at a spin, or leave the machine without free spins.
TEST(DadedeDureviduFileTest, TablesNoDrawCanUseAndAMissingFreeSpinsSymbolAreRefused) {
    machinerules::ExpectRefusedAtTheirFields<DadedeDureviduConfiguration>(TinySkulls, {
        {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        {"symbols", [](RawJson& j) { j["symbols"][3].erase("payoutType"); }},
        {"machine.featureMultipliedSymbolsCountConfig",
         [](RawJson& j) { j["machine"]["featureMultipliedSymbolsCountConfig"] = RawJson::array(); }},
        {"machine.bonusGamePayoutMultipliers",
         [](RawJson& j) { j["machine"]["bonusGamePayoutMultipliers"][0]["weight"] = 0; }},
        {"machine.featureMultipliedSymbolsCountConfig[1].symbolsCount",
         [](RawJson& j) { j["machine"]["featureMultipliedSymbolsCountConfig"][1]["symbolsCount"] = 2; }},
        {"machine.featurePayoutMultipliers[1].linePayoutMultiplier",
         [](RawJson& j) { j["machine"]["featurePayoutMultipliers"][1]["linePayoutMultiplier"] = 2; }},
        {"machine.featureHitChanceInPercents", [](RawJson& j) { j["machine"]["featureHitChanceInPercents"] = 101; }},
        {"machine", [](RawJson& j) { j.erase("machine"); }},
    });
}
