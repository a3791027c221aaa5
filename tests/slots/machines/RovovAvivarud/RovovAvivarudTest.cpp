// RovovAvivarud's rules: its draw fills each reel from a strip of runs, so a 3-row reel of runs of 3
// shows a window starting at 0 or 1 and a one-per-reel symbol at most once; in free spins a screen of
// one symbol doubles the round and one or two free-spin symbols add that many spins; files whose
// strips would be too short, or whose reels could draw only one-per-reel symbols, are refused; and the
// statistics count the walls and add up across workers and saved runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudRandomSymbolsProvider.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSimulatedMachine.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSimulationData.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50, B B B 20, X is a one-per-reel
// free-spin scatter (three win 2 spins).
const char* const TinyRuns = R"({
  "slotData": {"id": 81, "name": "Tiny Runs", "scene": "TinyRuns"},
  "reelsSizes": [3, 3, 3],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50"},
    {"symbolName": "B", "payouts": "0,0,20"},
    {"symbolName": "X", "payouts": "0,0,2", "matchType": "SCATTER", "payoutType": "FREE_SPINS", "isOneInstancePerReel": true}
  ],
  "lines": [[1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "X", "weightPerReel": [0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "X", "weightPerReel": [50, 50, 50]}]}
  },
  "machine": {"consecutiveSameSymbolsAmount": 3}
})";

class Controller final : public RovovAvivarudSlotController {
public:
    using RovovAvivarudSlotController::PlayRound;
    using RovovAvivarudSlotController::RovovAvivarudSlotController;
};

class RovovAvivarudTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    std::unique_ptr<RovovAvivarudRandomSymbolsProvider> Runs(const char* table) {
        return RovovAvivarudRandomSymbolsProvider::From(machine, table, random, 3);
    }

    SlotMachineData machine = machinerules::Load<RovovAvivarudConfiguration>(TinyRuns);
    GlobalSlotsData global;
    platform::Random random{std::make_shared<platform::SeededRandomSource>(11)};
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider freeSpins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

}  // namespace

// Would catch a window starting inside the second run (rows 0 and 1 then differ).
TEST_F(RovovAvivarudTest, AThreeRowReelOfRunsOf3ShowsTheFirstRunOrItsLastTwoAndTheNext) {
    auto provider = Runs("base");
    int whole = 0, split = 0;
    SlotGrid grid;
    for (int i = 0; i < 2000; ++i) {
        provider->DrawSymbolsInto(grid);
        ASSERT_EQ(grid.size(), 3u);
        for (const auto& reel : grid) {
            ASSERT_EQ(reel.size(), 3u);
            ASSERT_EQ(reel[0].Symbol(), reel[1].Symbol()) << "the window started inside the second run";
            ++(reel[1].Symbol() == reel[2].Symbol() ? whole : split);
        }
    }
    // Start 1 with a second run of another symbol: about a quarter of the reels.
    EXPECT_GT(split, 1000);
    EXPECT_GT(whole, 3000);
}

// Would catch a one-per-reel symbol placed twice when drawn again for a run, or a draw that never ends.
TEST_F(RovovAvivarudTest, AOnePerReelSymbolIsNeverPlacedTwiceOnAReel) {
    auto provider = Runs("freeSpins");  // X is 50 times as likely as A or B
    SlotGrid grid;
    bool seen = false;
    for (int i = 0; i < 2000; ++i) {
        provider->DrawSymbolsInto(grid);
        for (const auto& reel : grid) {
            int x = 0;
            for (const auto& cell : reel) x += cell.Symbol()->symbolName == "X" ? 1 : 0;
            ASSERT_LE(x, 1);
            seen = seen || x == 1;
        }
    }
    EXPECT_TRUE(seen);
}

// Would catch a wall paying double in the paid round, spins added by the symbols in the paid round or
// by three of them, and a wall that is not all one symbol.
TEST_F(RovovAvivarudTest, WallsDoubleOnlyInFreeSpinsAndOneOrTwoFreeSpinSymbolsAddThatMany) {
    Controller controller(Services(), &freeSpins);
    struct Case {
        const char* what;
        std::vector<std::string> screen;
        std::int64_t freeSpinsLeft;
        bool wall;
        std::int64_t coins, added, won;
    };
    const Case cases[] = {
        {"a paid wall", {"AAA", "AAA", "AAA"}, 0, false, 50, 0, 0},
        {"a free wall", {"AAA", "AAA", "AAA"}, 3, true, 100, 0, 0},
        {"not a wall", {"AAA", "AAA", "AAB"}, 3, false, 50, 0, 0},
        {"one free-spin symbol", {"XAA", "BAB", "BAB"}, 3, false, 50, 1, 1},
        {"two", {"XAA", "XAB", "BAB"}, 3, false, 50, 2, 2},
        {"three: the scatter's spins only", {"XAA", "XAB", "XAB"}, 3, false, 50, 0, 2},
        {"two in the paid round", {"XAA", "XAB", "BAB"}, 0, false, 50, 0, 0},
    };
    for (const auto& c : cases) {
        (c.freeSpinsLeft > 0 ? freeSpins : base).screenQueue = {c.screen};
        const auto round =
            std::dynamic_pointer_cast<const RovovAvivarudRoundResult>(controller.PlayRound(100, 100, c.freeSpinsLeft, nullptr));
        ASSERT_NE(round, nullptr) << c.what;
        EXPECT_EQ(round->IsSymbolWall, c.wall) << c.what;
        EXPECT_EQ(round->WonCoins(), c.coins) << c.what;
        EXPECT_EQ(round->FreeSpinsToAdd, c.added) << c.what;
        EXPECT_EQ(round->WonFreeSpins(), c.won) << c.what;
    }
}

TEST(RovovAvivarudFileTest, StripsTooShortAndReelsOfOnlyOnePerReelSymbolsAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<RovovAvivarudConfiguration>(
        TinyRuns,
        {
            {"machine.consecutiveSameSymbolsAmount", [](RawJson& j) { j["reelsSizes"] = {3, 5, 3}; }},
            {"machine.consecutiveSameSymbolsAmount", [](RawJson& j) { j["machine"]["consecutiveSameSymbolsAmount"] = 0; }},
            {"symbolsProviders.freeSpins.symbolDrawWeights", [](RawJson& j) {
                 j["symbolsProviders"]["freeSpins"]["symbolDrawWeights"][0]["weightPerReel"] = {1, 0, 1};
                 j["symbolsProviders"]["freeSpins"]["symbolDrawWeights"][1]["weightPerReel"] = {1, 0, 1};
             }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
    // Four rows still fit runs of 3 (2 × 4 − 2 = 6 ≤ 3 × 2); runs of 1 fit anything.
    auto four = RawJson::parse(TinyRuns);
    four["reelsSizes"] = {4, 4, 4};
    four["lines"] = {{1, 1, 1}};
    EXPECT_NO_THROW(machinerules::Load<RovovAvivarudConfiguration>(four.dump()));
    four["reelsSizes"] = {9, 9, 9};
    four["machine"]["consecutiveSameSymbolsAmount"] = 1;
    EXPECT_NO_THROW(machinerules::Load<RovovAvivarudConfiguration>(four.dump()));
}

// Would catch the walls missing from the report or lost in a merge or a save, or the simulator drawing
// without runs.
TEST(RovovAvivarudSimulationTest, TheShippedMachineDrawsRunsAndItsWallCountMergesAndSaves) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeRovovAvivarudSimulatedMachine(data, "slots/rovovavivarud.json", 3);
    auto second = MakeRovovAvivarudSimulatedMachine(data, "slots/rovovavivarud.json", 4);
    // Runs: nearly every reel shows two equal neighbours (only a one-per-reel symbol between two runs
    // breaks them), where independent cells would give that on few reels.
    int reels = 0, paired = 0;
    for (int i = 0; i < 200; ++i)
        for (const auto& reel : first.controller->SimulateFullRound(100, 100, false, nullptr).RoundResult[0]->FirstDraw) {
            ++reels;
            paired += reel[0].Symbol() == reel[1].Symbol() || reel[1].Symbol() == reel[2].Symbol() ? 1 : 0;
        }
    EXPECT_GT(paired, reels * 9 / 10);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<RovovAvivarudSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const RovovAvivarudSimulationData&>(*second.data);
    EXPECT_GT(a.FreeSpinRounds, 0);
    const auto walls = a.SymbolWallCount + b.SymbolWallCount;
    a.Merge(b);
    EXPECT_EQ(a.SymbolWallCount, walls);
    nlohmann::json saved;
    a.SaveCounters(saved);
    saved["SymbolWallCount"] = 7;
    RovovAvivarudSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.SymbolWallCount, 7);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Symbols Wall");
    EXPECT_EQ(groups[0].Entries().at(0).Title, "Wall hits");
    EXPECT_EQ(groups[0].Entries().at(0).Value, "7");
}
