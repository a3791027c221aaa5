// ZiviVizori's rules on scripted screens: the starting round's wilds stick with multiplier 1 and
// multiply its lines, free spins multiply a line by the sum of its sticky wilds' multipliers,
// truncation comes before the multiplication, a wild drawn under a sticky wild is not kept, the bonus
// game wins no free spins and ends with the chain, the shuffle keeps the wilds; files the machine
// cannot play are refused at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows and the three straight lines. A pays 150 for three, B and C nothing.
const char* const TinyZivi = R"({
  "slotData": {"id": 77, "name": "Tiny Zivi", "scene": "TinyZivi"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "W", "payouts": "0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,150,150,150"},
    {"symbolName": "B", "payouts": "0"},
    {"symbolName": "C", "payouts": "0"},
    {"symbolName": "S", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1], [2, 2, 2, 2, 2]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]}
  },
  "machine": {"wildMultipliers": [{"multiplier": 3, "weight": 1}, {"multiplier": 7, "weight": 0}]}
})";

SlotMachineData Load(const std::string& text) {
    const auto kind = MachineConfigKind::Of<ZiviVizoriConfiguration>();
    return SlotConfigLoader::ParseMachine("slots/tiny_zivi.json", text, &kind);
}

class Controller final : public ZiviVizoriSlotController {
public:
    using ZiviVizoriSlotController::PlayRound;
    using ZiviVizoriSlotController::ZiviVizoriSlotController;
};

class ZiviVizoriTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    const ZiviVizoriConfiguration& Config() const { return dynamic_cast<const ZiviVizoriConfiguration&>(*machine.config); }
    SlotGrid Screen(const std::vector<std::string>& reels) const { return machinerules::Screen(*machine.config, reels); }
    // The round result of a screen as played with the given sticky wilds.
    ZiviVizoriRoundResult Round(const SlotGrid& played, std::int64_t bet, const ZiviVizoriRoundResult::StickyGrid* wilds) {
        return ZiviVizoriRoundResult(played, {}, checker->GetLinesHitResults(played), bet, wilds);
    }

    SlotMachineData machine = Load(TinyZivi);
    GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(5)};
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// Would catch a starting round paid without its own wilds' multipliers, a bonus game that wins free
// spins or outlives its chain, and a paid round that keeps the last bonus game.
TEST_F(ZiviVizoriTest, TheStartingRoundsWildsStickAndTheBonusGameEndsWithItsSpins) {
    Controller controller(Services(), &freeSpins, random);
    // Row 0: W W A on a line (two sticky wilds of 1: × 2); row 1: three scatters, 2 free spins.
    base.screenQueue = {{"WSB", "WSC", "ASB", "BCC", "CBB"}, {"WBB", "ABB", "ABB", "CCC", "CCC"}};
    // Both free spins draw three scatters and no wild: they must win nothing more.
    freeSpins.screenQueue = {{"SBB", "SBB", "SBB", "CCC", "CCC"}, {"SBB", "SBB", "SBB", "CCC", "CCC"}};

    const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(full.RoundResult.size(), 3u);
    EXPECT_EQ(full.FreeSpinsHistory, (std::vector<std::int64_t>{0, 2, 1}));
    const auto& start = dynamic_cast<const ZiviVizoriRoundResult&>(*full.RoundResult[0]);
    ASSERT_NE(start.StickyWildsMatrix(), nullptr);
    EXPECT_TRUE(start.HasBonusGameResult());
    EXPECT_EQ(start.StickyWildsCount(), 2);
    EXPECT_EQ(start.WonFreeSpins(), 2);
    ASSERT_EQ(start.LineHitResults.size(), 1u);
    EXPECT_EQ(start.GetMultiplier(start.LineHitResults[0]), 2);
    EXPECT_EQ(start.GetWonCoins(), 300);  // scatters pay no coins
    for (std::size_t i = 1; i < 3; ++i) {
        const auto& spin = dynamic_cast<const ZiviVizoriRoundResult&>(*full.RoundResult[i]);
        EXPECT_TRUE(spin.ScatterHitResults.empty()) << i;
        EXPECT_EQ(spin.WonFreeSpins(), 0) << i;
        EXPECT_EQ(spin.StickyWildsCount(), 2) << i;  // the two wilds moved, none added
        // The screen reported is the one drawn, the wilds laid over it only for the hits.
        EXPECT_EQ(spin.FirstDraw[0][0].Symbol()->symbolName, "S") << i;
    }
    ASSERT_NE(controller.BonusGame(), nullptr);

    // The next paid round drops the bonus game: one wild on a line pays × 1.
    const auto next = controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(next.RoundResult.size(), 1u);
    const auto& paid = dynamic_cast<const ZiviVizoriRoundResult&>(*next.RoundResult[0]);
    EXPECT_EQ(paid.StickyWildsMatrix(), nullptr);
    EXPECT_EQ(controller.BonusGame(), nullptr);
    ASSERT_EQ(paid.LineHitResults.size(), 1u);
    EXPECT_EQ(paid.GetMultiplier(paid.LineHitResults[0]), 1);
    EXPECT_EQ(paid.WonCoins(), 150);
}

// Would catch multipliers summed wrongly, counted off the hit, or applied before the truncation.
TEST_F(ZiviVizoriTest, ALineIsMultipliedByTheSumOfItsStickyWilds) {
    using Grid = ZiviVizoriRoundResult::StickyGrid;
    using Wild = ZiviVizoriRoundResult::StickyWild;
    struct Case {
        const char* what;
        std::vector<std::pair<SlotPosition, std::int32_t>> wilds;
        std::int64_t bet;
        std::int64_t multiplier;
        std::int64_t coins;
    };
    // Row 0 plays W A A ... (reel 0's cell holds the wild), a three-long line of A paying 150.
    const Case cases[] = {
        {"a wild of 3", {{{0, 0}, 3}}, 100, 3, 450},
        {"wilds of 3 and 1", {{{0, 0}, 3}, {{1, 0}, 1}}, 100, 4, 600},
        {"a lone wild of 1", {{{0, 0}, 1}}, 100, 1, 150},
        {"a wild off the line adds nothing", {{{0, 0}, 3}, {{0, 1}, 5}}, 100, 3, 450},
        {"a wild beyond the hit's length adds nothing", {{{0, 0}, 3}, {{4, 0}, 5}}, 100, 3, 450},
        {"a negative multiplier counts as 0", {{{0, 0}, 3}, {{1, 0}, -2}}, 100, 3, 450},
        {"truncated before the multiplication", {{{0, 0}, 3}}, 7, 3, 30},  // (1050 / 100) × 3
    };
    for (const auto& c : cases) {
        Grid grid(5, std::vector<std::optional<Wild>>(3));
        SlotGrid played = Screen({"WBB", "ABB", "ABB", "CCC", "CCC"});
        for (const auto& [cell, multiplier] : c.wilds) {
            played[cell.first][cell.second] = SlotSymbolInstance(*machine.config->GetSymbolByName("W"));
            grid[cell.first][cell.second].emplace(played[cell.first][cell.second], multiplier);
        }
        const auto round = Round(played, c.bet, &grid);
        ASSERT_EQ(round.LineHitResults.size(), 1u) << c.what;
        EXPECT_EQ(round.GetMultiplier(round.LineHitResults[0]), c.multiplier) << c.what;
        EXPECT_EQ(round.GetWonCoins(), c.coins) << c.what;
    }
    // Without a bonus game every line pays × 1.
    EXPECT_EQ(Round(Screen({"WBB", "WBB", "ABB", "CCC", "CCC"}), 100, nullptr).GetWonCoins(), 150);
}

// Would catch a product that wraps instead of failing the round.
TEST_F(ZiviVizoriTest, AWinThatWouldOverflowFailsTheRound) {
    using Wild = ZiviVizoriRoundResult::StickyWild;
    ZiviVizoriRoundResult::StickyGrid grid(5, std::vector<std::optional<Wild>>(3));
    SlotGrid played = Screen({"WBB", "ABB", "ABB", "CCC", "CCC"});
    grid[0][0].emplace(played[0][0], std::numeric_limits<std::int32_t>::max());
    const auto round = Round(played, std::numeric_limits<std::int64_t>::max() / 150, &grid);
    EXPECT_THROW((void)round.GetWonCoins(), std::overflow_error);
}

// Would catch a covered wild kept or given a multiplier, a new wild not kept, and a shuffle that
// loses, duplicates or changes wilds.
TEST_F(ZiviVizoriTest, NewWildsStickOnlyOnFreeCellsAndTheShuffleKeepsEveryWild) {
    const SlotGrid start = Screen({"WBB", "BWB", "BBB", "BBW", "BBB"});
    ZiviVizoriBonusGame game(start, Config(), random);
    ASSERT_EQ(game.StickyWildsCount(), 3u);
    EXPECT_EQ(game.StickyWildMatrix()[0][0]->Multiplier(), 1);

    // A wild under the sticky wild of (0, 0) is covered; the one on free cell (2, 2) sticks with 3.
    const SlotGrid draw = Screen({"WBB", "BBB", "BBW", "BBB", "BBB"});
    const SlotGrid played = game.ApplyStickySymbols(draw);
    EXPECT_EQ(game.StickyWildsCount(), 4u);
    EXPECT_EQ(played[0][0].Serial(), start[0][0].Serial()) << "the sticky wild's own instance is played";
    EXPECT_EQ(game.StickyWildMatrix()[0][0]->Multiplier(), 1);
    ASSERT_TRUE(game.StickyWildMatrix()[2][2]);
    EXPECT_EQ(game.StickyWildMatrix()[2][2]->Multiplier(), 3);
    EXPECT_EQ(played[2][2].Serial(), draw[2][2].Serial());
    EXPECT_EQ(played[1][1].Serial(), start[1][1].Serial()) << "a sticky wild covers a plain symbol";

    const auto wilds = [&] {
        std::map<std::uint64_t, std::int32_t> bySerial;
        for (const auto& reel : game.StickyWildMatrix())
            for (const auto& cell : reel)
                if (cell) bySerial[cell->SymbolInstance().Serial()] = cell->Multiplier();
        return bySerial;
    };
    const auto before = wilds();
    bool moved = false;
    for (int i = 0; i < 50; ++i) {
        game.ShuffleSymbolPositions();
        EXPECT_EQ(wilds(), before) << "shuffle " << i;
        EXPECT_EQ(game.StickyWildsCount(), 4u);
        moved = moved || !game.StickyWildMatrix()[0][0] ||
                game.StickyWildMatrix()[0][0]->SymbolInstance().Serial() != start[0][0].Serial();
    }
    EXPECT_TRUE(moved) << "the wilds never moved";
    EXPECT_THROW(game.ApplyStickySymbols(Screen({"BBB", "BBB"})), std::invalid_argument);
}

TEST_F(ZiviVizoriTest, FilesTheMachineCannotPlayAreRefusedAtLoadNamingTheField) {
    EXPECT_THROW(Controller(Services(), nullptr, random), std::invalid_argument);
    struct Case {
        const char* field;
        void (*breakIt)(RawJson&);
    };
    const Case cases[] = {
        {"machine.wildMultipliers", [](RawJson& j) { j["machine"]["wildMultipliers"] = RawJson::array(); }},
        {"machine.wildMultipliers",
         [](RawJson& j) { j["machine"]["wildMultipliers"] = RawJson::parse(R"([{"multiplier": 2, "weight": 0}])"); }},
        {"machine", [](RawJson& j) { j.erase("machine"); }},
        {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = {3, 3, 4, 3, 3}; }},
        {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
    };
    for (const auto& c : cases) {
        RawJson json = RawJson::parse(TinyZivi);
        c.breakIt(json);
        try {
            Load(json.dump());
            ADD_FAILURE() << "accepted a file broken at " << c.field;
        } catch (const SlotConfigError& error) {
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
    }
}

TEST(ZiviVizoriFileTest, TheShippedMachineLoadsWithBothDraws) {
    const auto kind = MachineConfigKind::Of<ZiviVizoriConfiguration>();
    const auto machine =
        SlotConfigLoader::LoadMachine(platform::Resources(KV_DATA_DIR), "slots/zivivizori.json", &kind);
    const auto* config = dynamic_cast<const ZiviVizoriConfiguration*>(machine.config.get());
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->WildMultipliers().empty());
    EXPECT_TRUE(machine.providers.contains("freeSpins"));
    EXPECT_EQ(machine.config->GetSymbolByName("WILD")->overrideSymbolView, "ZiviVizoriWild");
}
