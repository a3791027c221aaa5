// ZedadodaRodaduzev's rules: the hexagonal board's cells and neighbours, the drop count's rounding,
// the board game's rounds (spins in hand given back while symbols land and a cell stays free, the
// cap ending the game, one special symbol a round), the symbol effects, multipliers held within 32
// bits and summed in 64; a round that starts the game only on a paying bonus count and pays the
// board's multiplier times the bet, failing on an overflow; the bought screen; files the game cannot
// play refused at load; and the statistics' ranges, cap hits and merges.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSimulatedMachine.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSimulationData.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows on ways: W the wild, A pays for three or more, B nothing, S the bonus
// scatter (a game from three), T a two-row symbol. The board: one plain symbol P of base 1 that never
// acts; one drop a round; cap 2000.
const char* const TinyZedadodaRodaduzev = R"({
  "slotData": {"id": 92, "name": "Tiny ZedadodaRodaduzev", "scene": "TinyZedadodaRodaduzev"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,100,100,100"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "S", "payouts": "0,0,1,1,1", "matchType": "SCATTER", "payoutType": "CUSTOM"},
    {"symbolName": "T", "payouts": "0,0,0,0,0", "symbolSize": 2}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}],
  "lines": [],
  "hitChecker": "MultiwaysLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "T", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]}]}
  },
  "machine": {
    "symbolTypes": [{"name": "PLAIN", "activation": "NONE", "effect": "ADD", "target": "SELF"}],
    "symbols": [{"name": "P", "baseMultiplier": 1, "type": "PLAIN", "weight": 1}],
    "symbolsDropWeights": [0, 1],
    "symbolDropMultiplierBySymbolsCount": {"keys": [{"time": 0, "value": 1}]},
    "symbolDropAdditionBySymbolsCount": {"keys": [{"time": 0, "value": 0}]},
    "multiplierRangesKeyPointsToDisplay": [10, 50]
  }
})";

RawJson File() { return RawJson::parse(TinyZedadodaRodaduzev); }

class Controller final : public ZedadodaRodaduzevSlotController {
public:
    using ZedadodaRodaduzevSlotController::BonusGameSymbolsDraw;
    using ZedadodaRodaduzevSlotController::PlayRound;
    using ZedadodaRodaduzevSlotController::ZedadodaRodaduzevSlotController;
};

// The file with a seeded generator, its board game run on its own result.
struct Board {
    explicit Board(const RawJson& file = File(), std::uint64_t seed = 3)
        : machine(machinerules::Load<ZedadodaRodaduzevConfiguration>(file.dump())),
          random(std::make_shared<platform::SeededRandomSource>(seed)), game(config(), random) {}
    const ZedadodaRodaduzevConfiguration& config() const {
        return static_cast<const ZedadodaRodaduzevConfiguration&>(*machine.config);
    }
    const GNBonusGameResult& Play(std::int64_t bet = 100) {
        game.SimulateBonusGame(bet, result);
        return result;
    }
    SlotMachineData machine;
    platform::Random random;
    ZedadodaRodaduzevBonusGame game;
    GNBonusGameResult result;
};

RawJson WithBoard(RawJson file, const RawJson& types, const RawJson& symbols, const RawJson& weights) {
    file["machine"]["symbolTypes"] = types;
    file["machine"]["symbols"] = symbols;
    file["machine"]["symbolsDropWeights"] = weights;
    return file;
}

std::string Cells(const std::vector<GnCell>& cells) {
    std::string text;
    for (const auto& c : cells) text += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return text;
}

}  // namespace

// Would catch columns of other sizes, a neighbour search that leaves the hexagon or keeps the wrong
// side's cells (the longer and shorter columns swapped), neighbours in another order, and empty
// cells counted as neighbours.
TEST(ZedadodaRodaduzevBoardTest, HasNineteenCellsInAHexagonWithNeighboursInTheBoardsOrder) {
    GNBonusGameBoard board;
    EXPECT_EQ(board.FreeSpaces(), 19);
    GnBonusSymbol plain;
    for (std::int32_t r = 0; r < 19; ++r) (void)board.AddSymbolAtFreePlace(plain, 0);
    std::vector<std::int32_t> columns(5, 0);
    for (const auto& instance : board.SymbolsList()) ++columns[static_cast<std::size_t>(instance.Position.x)];
    EXPECT_EQ(columns, (std::vector<std::int32_t>{3, 4, 5, 4, 3}));
    EXPECT_EQ(board.FreeSpaces(), 0);
    EXPECT_THROW((void)board.AddSymbolAtFreePlace(plain, 0), std::logic_error);

    struct Case {
        GnCell cell;
        const char* neighbours;
    };
    for (const Case& c : {Case{{2, 2}, "(2,1)(2,3)(1,1)(1,2)(3,1)(3,2)"}, Case{{0, 0}, "(0,1)(1,1)(1,0)"},
                          Case{{1, 0}, "(1,1)(0,0)(2,1)(2,0)"}, Case{{4, 2}, "(4,1)(3,3)(3,2)"},
                          Case{{3, 3}, "(3,2)(2,4)(2,3)(4,2)"}}) {
        GNBonusGameBoard::Neighbours found;
        const auto count = board.FindNeighbours(c.cell, found);
        EXPECT_EQ(Cells({found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count)}), c.neighbours)
            << c.cell.x << "," << c.cell.y;
    }
    // Only occupied cells count.
    GNBonusGameBoard sparse;
    (void)sparse.AddSymbolAtFreePlace(plain, 0);  // (0, 0)
    (void)sparse.AddSymbolAtFreePlace(plain, 2);  // the third empty cell, (1, 0)
    GNBonusGameBoard::Neighbours found;
    const auto count = sparse.FindNeighbours({0, 0}, found);
    EXPECT_EQ(Cells({found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count)}), "(1,0)");
}

// Would catch a rounding away from zero or down, and a count past the weights' last index or below 0.
TEST(ZedadodaRodaduzevBoardTest, RoundsTheDropCountHalfToEvenWithinTheWeights) {
    struct Case {
        float value;
        std::size_t weights;
        std::int32_t count;
    };
    for (const Case& c : {Case{2.5f, 6, 2}, Case{3.5f, 6, 4}, Case{0.5f, 6, 0}, Case{1.49f, 6, 1}, Case{9.0f, 3, 2},
                          Case{-0.7f, 3, 0}})
        EXPECT_EQ(ZedadodaRodaduzevBonusGame::RoundDropCount(c.value, c.weights), c.count) << c.value;
}

// Would catch a hand refilled on a full board (or not refilled after a landing), spins counted after
// the refill, a game that stops short of its last spins, a game that drops from a weight of 0, and a
// total above the cap reported as it is or a game that goes on past the cap.
TEST(ZedadodaRodaduzevBoardTest, PlaysRoundsWithThreeSpinsInHandUntilTheBoardIsFullOrTheCap) {
    {
        Board one;
        const auto& game = one.Play();
        ASSERT_EQ(game.Rounds().size(), 21u);
        for (std::size_t r = 0; r < 19; ++r) {
            EXPECT_EQ(game.Rounds()[r].FreeSpins, 2) << r;
            EXPECT_EQ(game.Rounds()[r].SymbolsCount, static_cast<std::int32_t>(r + 1));
        }
        EXPECT_EQ(game.Rounds()[19].FreeSpins, 1);
        EXPECT_EQ(game.Rounds()[20].FreeSpins, 0);
        EXPECT_EQ(game.FinalMultiplier, 19);
        EXPECT_EQ(game.WonCoins(), 1900);
    }
    {
        auto file = File();
        file["machine"]["symbolsDropWeights"] = {1, 0, 0};
        Board none(file);
        const auto& game = none.Play();
        ASSERT_EQ(game.Rounds().size(), 3u);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(game.Rounds()[r].FreeSpins, 2 - static_cast<std::int32_t>(r));
            EXPECT_EQ(game.Rounds()[r].Multiplier, 0);
            EXPECT_TRUE(game.Rounds()[r].SymbolStateChanges().empty());
        }
    }
    for (const std::int32_t base : {1000, 1500}) {
        auto file = File();
        file["machine"]["symbols"][0]["baseMultiplier"] = base;
        Board capped(file);
        const auto& game = capped.Play();
        ASSERT_EQ(game.Rounds().size(), 2u) << base;
        EXPECT_EQ(game.Rounds()[0].Multiplier, base);
        EXPECT_EQ(game.Rounds()[1].Multiplier, 2000);
        EXPECT_EQ(game.FinalMultiplier, 2000);
    }
}

// Would catch a second special symbol in one round, landings numbered other than 0, 1, 2, ..., and
// a landing recorded without its symbol or value.
TEST(ZedadodaRodaduzevBoardTest, LandsAtMostOneSpecialSymbolARound) {
    const auto file = WithBoard(File(), RawJson::parse(R"([{"name": "PLAIN", "activation": "NONE", "effect": "ADD", "target": "SELF"}])"),
                                RawJson::parse(R"([{"name": "P", "baseMultiplier": 1, "type": "PLAIN", "weight": 1},
                                                   {"name": "X", "baseMultiplier": 2, "isSpecialSymbol": true, "type": "PLAIN", "weight": 50}])"),
                                {0, 0, 0, 1});
    Board board(file, 11);
    int specialsSeen = 0;
    for (int game = 0; game < 50; ++game)
        for (const auto& round : board.Play().Rounds()) {
            int specials = 0;
            std::int32_t id = 0;
            for (const auto& change : round.SymbolStateChanges()) {
                ASSERT_TRUE(change.IsSymbolInitialization);
                EXPECT_EQ(change.ChangeId, id++);
                EXPECT_EQ(change.NewValue, change.Symbol->baseMultiplier);
                specials += change.Symbol->isSpecialSymbol ? 1 : 0;
            }
            EXPECT_LE(specials, 1);
            specialsSeen += specials;
        }
    EXPECT_GT(specialsSeen, 0);
}

// Would catch ADD or MULTIPLY applied to the origin or to ignored kinds, COLLECT that takes from its
// targets or records a change per target, affectors in another order, and a lone collector that
// changes its value.
TEST(ZedadodaRodaduzevBoardTest, AppliesEachEffectToItsTargetsAndRecordsTheChanges) {
    const auto types = RawJson::parse(R"([
      {"name": "PLAIN", "activation": "NONE", "effect": "ADD", "target": "SELF"},
      {"name": "ADDER", "activation": "AFTER_SPAWN", "effect": "ADD", "target": "NEIGHBOURS", "ignoredTargets": ["SHY"]},
      {"name": "SQUARE", "activation": "AFTER_SPAWN", "effect": "MULTIPLY", "target": "SELF"},
      {"name": "COLLECTOR", "activation": "AFTER_SPAWN", "effect": "COLLECT", "target": "ALL"},
      {"name": "SHY", "activation": "NONE", "effect": "ADD", "target": "SELF"}])");
    const auto symbols = RawJson::parse(R"([
      {"name": "P", "baseMultiplier": 2, "type": "PLAIN", "weight": 1},
      {"name": "ADD", "baseMultiplier": 3, "type": "ADDER", "weight": 1},
      {"name": "SQ", "baseMultiplier": 5, "type": "SQUARE", "weight": 1},
      {"name": "C", "baseMultiplier": 1, "type": "COLLECTOR", "weight": 1},
      {"name": "SHY", "baseMultiplier": 7, "type": "SHY", "weight": 1}])");
    Board rig(WithBoard(File(), types, symbols, {0, 1}));
    const auto& defs = rig.config().bonusGameSymbols;
    GNBonusGameResult result;
    result.Clear(100);
    auto& board = result.MutableBoard();
    auto& round = result.NewRound();

    // The lone collector: one change, no affectors, its value kept.
    (void)board.AddSymbolAtFreePlace(defs[3], 0);  // C at (0, 0)
    rig.game.ApplySymbolEffect(0, 0, board, round);
    ASSERT_EQ(round.SymbolStateChanges().size(), 1u);
    EXPECT_TRUE(round.SymbolStateChanges()[0].AffectorSymbolPositions.empty());
    EXPECT_EQ(board.SymbolsList()[0].Multiplier, 1);

    (void)board.AddSymbolAtFreePlace(defs[0], 0);  // P at (0, 1)
    (void)board.AddSymbolAtFreePlace(defs[4], 1);  // SHY at (1, 0)
    (void)board.AddSymbolAtFreePlace(defs[1], 1);  // ADD at (1, 1), next to all three
    rig.game.ApplySymbolEffect(1, 3, board, round);
    const auto changes = round.SymbolStateChanges();
    ASSERT_EQ(changes.size(), 3u);  // the collector and P; SHY ignored
    // In the neighbours' order: the left column's (0, 0), then (0, 1).
    EXPECT_EQ(changes[1].SymbolPosition, (GnCell{0, 0}));
    EXPECT_EQ(changes[1].PreviousValue, 1);
    EXPECT_EQ(changes[1].NewValue, 4);
    EXPECT_EQ(Cells(changes[1].AffectorSymbolPositions), "(1,1)");
    EXPECT_EQ(changes[2].SymbolPosition, (GnCell{0, 1}));
    EXPECT_EQ(changes[2].NewValue, 5);
    EXPECT_EQ(board.SymbolsList()[2].Multiplier, 7);
    EXPECT_EQ(board.SymbolsList()[3].Multiplier, 3);

    // The collector now takes every other symbol, each counted again.
    rig.game.ApplySymbolEffect(2, 0, board, round);
    const auto& collect = round.SymbolStateChanges().back();
    EXPECT_EQ(Cells(collect.AffectorSymbolPositions), "(0,1)(1,0)(1,1)");
    EXPECT_EQ(collect.PreviousValue, 4);
    EXPECT_EQ(collect.NewValue, 4 + 5 + 7 + 3);
    EXPECT_EQ(board.SymbolsList()[1].Multiplier, 5);

    (void)board.AddSymbolAtFreePlace(defs[2], 5);  // SQ squares itself
    rig.game.ApplySymbolEffect(3, 4, board, round);
    EXPECT_EQ(board.SymbolsList()[4].Multiplier, 25);
}

// Would catch multipliers that wrap past 32 bits (a negative board) and a board sum taken in 32 bits,
// which would wrap below the cap and let the game run on.
TEST(ZedadodaRodaduzevBoardTest, HoldsMultipliersWithin32BitsAndSumsTheBoardIn64) {
    const auto types = RawJson::parse(R"([{"name": "SQUARE", "activation": "EVERY_ROUND", "effect": "MULTIPLY", "target": "SELF"}])");
    const auto symbols = RawJson::parse(R"([{"name": "SQ", "baseMultiplier": 40000, "type": "SQUARE", "weight": 1}])");
    auto file = WithBoard(File(), types, symbols, {0, 1});
    file["machine"]["maxBonusGameMultiplierValue"] = std::numeric_limits<std::int32_t>::max();
    Board rig(file);
    const auto& game = rig.Play();
    for (const auto& instance : game.Board().SymbolsList()) EXPECT_GT(instance.Multiplier, 0);
    EXPECT_EQ(game.FinalMultiplier, std::numeric_limits<std::int32_t>::max());
    // 40000 squared fits; squared again it is held at the 32-bit top, and the two sum past it.
    ASSERT_EQ(game.Rounds().size(), 2u) << "the game went on past the cap";
    EXPECT_EQ(game.Rounds()[0].Multiplier, 1600000000);
    EXPECT_EQ(game.Rounds().back().SymbolsCount, 2);
}

// Would catch a bonus count paying 0 that starts a game, a game's win left out of the round, a
// free-spin count that changes the round, a win past 64 bits that does not fail the round, and a
// bought screen with another count of bonus symbols, two on one reel, a wild or a tall symbol.
TEST(ZedadodaRodaduzevRulesTest, StartsTheBoardOnlyOnAPayingCountAndSellsThreeBonusSymbols) {
    machinerules::ScriptedMachine<ZedadodaRodaduzevConfiguration, ZedadodaRodaduzevSlotRoundResult> rig(File());
    platform::Random random(std::make_shared<platform::SeededRandomSource>(4));
    Controller controller(rig.Services(), random);
    const auto play = [&](const std::vector<std::string>& screen, std::int64_t bet, std::int64_t freeSpins) {
        const SlotGrid grid = machinerules::Screen(*rig.machine.config, screen);
        auto round = controller.PlayRound(bet, bet, freeSpins, &grid);
        return std::dynamic_pointer_cast<const ZedadodaRodaduzevSlotRoundResult>(round);
    };
    const auto two = play({"SBB", "BBB", "SBB", "BBB", "BBB"}, 100, 0);
    EXPECT_EQ(two->BonusGameResult(), nullptr);
    EXPECT_EQ(two->WonCoins(), 0);
    // Ways of A pay on top of the board's 19 × bet, whatever the free-spin count.
    for (const std::int64_t freeSpins : {0, 5}) {
        const auto three = play({"SAB", "SAB", "SAB", "BBB", "BBB"}, 100, freeSpins);
        ASSERT_NE(three->BonusGameResult(), nullptr);
        EXPECT_EQ(three->BonusGameResult()->FinalMultiplier, 19);
        EXPECT_EQ(three->WonCoins(), 100 + 1900) << freeSpins;
    }
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 10;
    const SlotGrid bonus = machinerules::Screen(*rig.machine.config, {"SBB", "SBB", "SBB", "BBB", "BBB"});
    EXPECT_THROW((void)controller.PlayRound(huge, huge, 0, &bonus), std::overflow_error);

    machinerules::Rig<ZedadodaRodaduzevConfiguration> drawn(TinyZedadodaRodaduzev);
    Controller seller(drawn.Services(), drawn.random);
    std::set<std::size_t> reelsSeen;
    for (int draw = 0; draw < 40; ++draw) {
        const SlotGrid grid = seller.BonusGameSymbolsDraw(BonusGameTier::TIER_1);
        ASSERT_EQ(grid.size(), 5u);
        int bonusSymbols = 0;
        for (std::size_t reel = 0; reel < grid.size(); ++reel) {
            ASSERT_EQ(grid[reel].size(), 3u);
            int onReel = 0;
            for (const auto& cell : grid[reel]) {
                EXPECT_NE(cell.Symbol()->symbolName, "W");
                EXPECT_EQ(cell.Symbol()->symbolSize, 1);
                onReel += cell.Symbol()->symbolName == "S" ? 1 : 0;
            }
            EXPECT_LE(onReel, 1);
            if (onReel > 0) reelsSeen.insert(reel);
            bonusSymbols += onReel;
        }
        EXPECT_EQ(bonusSymbols, 3);
    }
    EXPECT_EQ(reelsSeen.size(), 5u);
}

// Would catch files the board game cannot play being accepted and failing at a spin instead.
TEST(ZedadodaRodaduzevRulesTest, RefusesFilesTheBoardGameCannotPlayAtTheirFields) {
    using machinerules::BrokenFile;
    machinerules::ExpectRefusedAtTheirFields<ZedadodaRodaduzevConfiguration>(
        TinyZedadodaRodaduzev,
        {
            {"hitChecker", [](RawJson& f) {
                 f["hitChecker"] = "NormalLineHitChecker";
                 f["lines"] = {{1, 1, 1, 1, 1}};
             }},
            {"symbols", [](RawJson& f) { f["symbols"][3]["payoutType"] = "COINS"; }},
            {"symbols", [](RawJson& f) { f["symbols"][0]["matchType"] = "LINE"; }},
            {"symbols", [](RawJson& f) { f["symbols"][3]["payouts"] = "0,0,0,1,1"; }},
            {"reelsSizes", [](RawJson& f) {
                 f["reelsSizes"] = {3, 3, 3, 3};
                 for (auto& w : f["symbolsProviders"]["base"]["symbolDrawWeights"]) w["weightPerReel"] = {1, 1, 1, 1};
             }},
            {"machine.symbolsDropWeights", [](RawJson& f) { f["machine"]["symbolsDropWeights"] = RawJson::array(); }},
            {"machine.symbolsDropWeights", [](RawJson& f) { f["machine"]["symbolsDropWeights"] = {0, 0}; }},
            {"machine.symbolsDropWeights[1]", [](RawJson& f) { f["machine"]["symbolsDropWeights"] = {1, -1}; }},
            {"machine.symbols", [](RawJson& f) { f["machine"]["symbols"][0]["weight"] = 0; }},
            {"machine.symbols", [](RawJson& f) { f["machine"]["symbols"] = RawJson::array(); }},
            {"machine.symbols[0].baseMultiplier", [](RawJson& f) { f["machine"]["symbols"][0]["baseMultiplier"] = -1; }},
            {"machine.symbols[0].type", [](RawJson& f) { f["machine"]["symbols"][0]["type"] = "NOPE"; }},
            {"machine.symbolTypes[0].ignoredTargets[0]",
             [](RawJson& f) { f["machine"]["symbolTypes"][0]["ignoredTargets"] = {"NOPE"}; }},
            {"machine.symbolTypes[0].effect", [](RawJson& f) { f["machine"]["symbolTypes"][0]["effect"] = "DIVIDE"; }},
            {"machine.symbols", [](RawJson& f) {
                 f["machine"]["symbols"][0]["isSpecialSymbol"] = true;
                 f["machine"]["symbolsDropWeights"] = {0, 1, 1};
             }},
            {"machine.multiplierRangesKeyPointsToDisplay[1]",
             [](RawJson& f) { f["machine"]["multiplierRangesKeyPointsToDisplay"] = {50, 10}; }},
        });
}

// Would catch ranges that overlap or leave a gap, a multiplier counted in no range or two, a cap hit
// not counted, landings not counted by name, and counters lost across a merge or a save and load.
TEST(ZedadodaRodaduzevStatisticsTest, CountsFinalMultipliersInTheKeyPointRangesAndAddsUpAcrossMerges) {
    machinerules::ScriptedMachine<ZedadodaRodaduzevConfiguration, ZedadodaRodaduzevSlotRoundResult> rig(File());
    platform::Random random(std::make_shared<platform::SeededRandomSource>(4));
    Controller controller(rig.Services(), random);
    ZedadodaRodaduzevSimulatorDataProvider provider;
    provider.multiplierRangesKeyPointsToDisplay = {10, 50};
    const auto made = provider.CreateSimulationData();
    auto& data = dynamic_cast<ZedadodaRodaduzevSimulationData&>(*made);
    EXPECT_EQ(data.Ranges(), (std::vector<ZedadodaRodaduzevSimulationData::Range>{{0, 10}, {11, 50}}));
    const GnBonusSymbol& plain = static_cast<const ZedadodaRodaduzevConfiguration&>(*rig.machine.config).bonusGameSymbols[0];
    for (const std::int32_t m : {10, 11, 60, 2000}) {
        ZedadodaRodaduzevSlotRoundResult round;
        round.ResetForReuse(100);
        auto& game = round.StartBonusGame();
        game.Clear(100);
        auto& state = game.NewRound();
        auto& landing = state.AddChange();
        landing.IsSymbolInitialization = true;
        landing.Symbol = &plain;
        state.Multiplier = m;
        state.SymbolsCount = 1;
        game.AddRound(state);
        data.AddRoundResult(controller, round, 0, false);
    }
    EXPECT_EQ(data.RangeCounts(), (std::vector<std::int64_t>{1, 1}));
    EXPECT_EQ(data.Activations(), 4);
    EXPECT_EQ(data.MaxMultiplierHits(), 1);

    auto other = provider.CreateSimulationData();
    nlohmann::json saved;
    data.SaveCounters(saved);
    other->LoadCounters(saved);
    data.Merge(*other);
    EXPECT_EQ(data.RangeCounts(), (std::vector<std::int64_t>{2, 2}));
    const auto groups = data.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].GroupName, "Multiways");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game");
    EXPECT_EQ(groups[1].Entries()[3].Value, "2");
    EXPECT_EQ(groups[2].Entries().at(0).Title, "P");
    EXPECT_EQ(groups[2].Entries().at(0).Value, "8 (100.00%)");
    EXPECT_EQ(groups[3].Entries().at(0).Title, "<0, 10>");
    EXPECT_EQ(groups[3].Entries().at(0).Value, "2 (25%)");
    EXPECT_THROW(data.Merge(*ZedadodaRodaduzevSimulatorDataProvider().CreateSimulationData()), std::invalid_argument);
}

// Would catch the shipped machine failing to load or to play its board game.
TEST(ZedadodaRodaduzevRulesTest, TheShippedMachinePlaysItsBoardGameInTheSimulator) {
    const platform::Resources resources(KV_DATA_DIR);
    auto machine = MakeZedadodaRodaduzevSimulatedMachine(resources, "slots/zedadodarodaduzev.json", 9);
    machinerules::PlaySpins(machine, 3000);
    const auto& data = dynamic_cast<const ZedadodaRodaduzevSimulationData&>(*machine.data);
    EXPECT_GT(data.Activations(), 0);
    EXPECT_EQ(data.Ranges().size(), 9u);
}
