// RivaDera's rules: the gift pick's prizes and what each does to the free spins (wild reels, wild
// variants, added spins, the multiplier rule, the one-time bonus in the first free spin only), the
// distinct-target draw, each free round's own record of the bonuses, a paid round forgetting the last
// spin's bonuses, an overflowing win failing the round; the files the loader refuses; the statistics.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/RivaDera/RivaDeraSimulatedMachine.h"
#include "slots/machines/RivaDera/RivaDeraSimulationData.h"
#include "slots/machines/RivaDera/RivaDeraSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Three reels of three rows, one line through the middle: A A A pays 50 % of the bet, B nothing, E the
// elf (paying like A), M the snowman, F the snowflake, W the wild, S the free-spin scatter (8 spins
// for three). ELF_WILD, SNOWMAN_WILD and SNOWFLAKE_WILD are the variants of E, M and F. Reels count
// from 0, so a wild reel is 1 or 2. The tests set the three prizes; with weights 1 a target k picks
// prize k.
RawJson TinyFile() {
    return RawJson::parse(R"({
      "slotData": {"id": 88, "name": "Tiny Snow", "scene": "TinySnow"},
      "reelsSizes": [3, 3, 3],
      "symbols": [
        {"symbolName": "A", "payouts": "0,0,50"},
        {"symbolName": "B", "payouts": "0,0,0"},
        {"symbolName": "E", "payouts": "0,0,50"},
        {"symbolName": "M", "payouts": "0,0,0"},
        {"symbolName": "F", "payouts": "0,0,0"},
        {"symbolName": "W", "payouts": "0,0,0", "matchType": "WILD"},
        {"symbolName": "S", "payouts": "0,0,8", "matchType": "SCATTER", "payoutType": "FREE_SPINS"},
        {"symbolName": "ELF_WILD", "matchingSymbolNameAlias": "E", "payouts": "0,0,0", "matchType": "WILD"},
        {"symbolName": "SNOWMAN_WILD", "matchingSymbolNameAlias": "M", "payouts": "0,0,0", "matchType": "WILD"},
        {"symbolName": "SNOWFLAKE_WILD", "matchingSymbolNameAlias": "F", "payouts": "0,0,0", "matchType": "WILD"}
      ],
      "lines": [[1, 1, 1]],
      "hitChecker": "NormalLineHitChecker",
      "symbolsProviders": {
        "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "E", "weightPerReel": [0, 0, 0]}, {"symbolName": "ELF_WILD", "weightPerReel": [0, 0, 0]}, {"symbolName": "F", "weightPerReel": [0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0]}, {"symbolName": "S", "weightPerReel": [1, 1, 1]}, {"symbolName": "SNOWFLAKE_WILD", "weightPerReel": [0, 0, 0]}, {"symbolName": "SNOWMAN_WILD", "weightPerReel": [0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0]}]},
        "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1]}, {"symbolName": "E", "weightPerReel": [0, 0, 0]}, {"symbolName": "ELF_WILD", "weightPerReel": [0, 0, 0]}, {"symbolName": "F", "weightPerReel": [0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0]}, {"symbolName": "S", "weightPerReel": [0, 0, 0]}, {"symbolName": "SNOWFLAKE_WILD", "weightPerReel": [0, 0, 0]}, {"symbolName": "SNOWMAN_WILD", "weightPerReel": [0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0]}]}},
      "machine": {"wildSymbolVariants": ["ELF_WILD", "SNOWMAN_WILD", "SNOWFLAKE_WILD"], "wildSymbol": "W",
        "bonusGameConfig": {"availablePrizes": [
          {"name": "one", "type": "FREE_SPINS", "bonusValue": 1, "weight": 1},
          {"name": "two", "type": "FREE_SPINS", "bonusValue": 2, "weight": 1},
          {"name": "four", "type": "FREE_SPINS", "bonusValue": 4, "weight": 1}]}}
    })");
}

RawJson Prize(const char* type, int value) {
    return RawJson{{"name", std::string(type) + " " + std::to_string(value)}, {"type", type}, {"bonusValue", value}, {"weight", 1}};
}

using Machine = machinerules::ScriptedMachine<RivaDeraConfiguration, RivaDeraRoundResult>;

const std::vector<std::string> kTrigger = {"SAB", "SAB", "SAB"};  // three S and the line: 25 at bet 50
const std::vector<std::string> kFree = {"EAB", "EAB", "EAB"};     // the line, an elf on top of every reel
const std::vector<std::string> kPlain = {"BAB", "BBB", "BAB"};    // nothing

std::string Reel(const SlotGrid& grid, std::size_t reel) {
    std::string names;
    for (const auto& cell : grid.at(reel)) names += (names.empty() ? "" : ",") + cell.Symbol()->symbolName;
    return names;
}

}  // namespace

// Would catch gift spins left off the paid round or its own coins multiplied, a wild reel or variant
// missing from a free round (or a variant put over a wild reel), the multiplier rule added or
// replaced the wrong way, the one-time bonus paid in every free round or read back changed from a
// later round's shared record, a repeated target kept instead of drawn again, and a new paid spin
// that keeps the last spin's bonuses.
TEST(RivaDeraTest, TheThreeGiftsShapeTheFreeSpinsOfTheirSpinOnly) {
    struct Case {
        const char* what;
        std::vector<RawJson> prizes;
        std::vector<std::int64_t> targets;
        std::int64_t freeSpins;
        std::int32_t multiplier;
        std::int64_t firstFreeCoins;
        std::int64_t laterFreeCoins;
        std::vector<std::string> firstFreeScreen;
        std::vector<std::string> drawnNames;
    };
    const Case cases[] = {
        {"wild reel, spins, x3", {Prize("REEL_WILD", 2), Prize("FREE_SPINS", 5), Prize("FREE_SPINS_MUTTIPLIER", 3)},
         {1, 2, 3}, 13, 3, 75, 75, {"E,A,B", "E,A,B", "W,W,W"}, {}},
        {"x2 and x3", {Prize("FREE_SPINS_MUTTIPLIER", 2), Prize("FREE_SPINS_MUTTIPLIER", 3), Prize("FREE_SPINS", 1)},
         {1, 2, 3}, 9, 5, 125, 125, {"E,A,B", "E,A,B", "E,A,B"}, {}},
        {"x1 and x3", {Prize("FREE_SPINS_MUTTIPLIER", 1), Prize("FREE_SPINS_MUTTIPLIER", 3), Prize("FREE_SPINS", 1)},
         {1, 2, 3}, 9, 3, 75, 75, {"E,A,B", "E,A,B", "E,A,B"}, {}},
        {"one-time 20", {Prize("ONE_TIME_MULTIPLIER", 20), Prize("FREE_SPINS", 1), Prize("FREE_SPINS", 1)},
         {1, 2, 3}, 10, 1, 1000 + 25, 25, {"E,A,B", "E,A,B", "E,A,B"}, {}},
        {"elf wilds beside a wild reel", {Prize("WILD_ELF", 0), Prize("REEL_WILD", 2), Prize("FREE_SPINS", 1)},
         {1, 2, 3}, 9, 1, 25, 25, {"ELF_WILD,A,B", "ELF_WILD,A,B", "W,W,W"}, {}},
        {"a repeated target", {}, {1, 1, 3, 2}, 8 + 1 + 4 + 2, 1, 25, 25, {"E,A,B", "E,A,B", "E,A,B"}, {"one", "four", "two"}},
    };
    for (const auto& c : cases) {
        auto file = TinyFile();
        if (!c.prizes.empty()) file["machine"]["bonusGameConfig"]["availablePrizes"] = c.prizes;
        Machine m(file);
        slotstest::ScriptedSymbolsProvider free(*m.machine.config);
        RivaDeraSlotController controller(m.Services(), &free, m.random);
        m.base.screenQueue = {kTrigger, kPlain};
        for (std::int64_t i = 0; i < c.freeSpins; ++i) free.screenQueue.push_back(kFree);
        for (const auto t : c.targets) m.script->QueueInt(t);
        const auto full = controller.SimulateFullRound(50, 50, false, nullptr);
        ASSERT_EQ(full.RoundResult.size(), static_cast<std::size_t>(1 + c.freeSpins)) << c.what;
        const auto& paid = Machine::At(full, 0);
        ASSERT_TRUE(paid.HasBonusGameResult()) << c.what;
        EXPECT_EQ(paid.WonFreeSpins(), c.freeSpins) << c.what;
        EXPECT_EQ(paid.WonCoins(), 25) << c.what;
        if (!c.drawnNames.empty()) {
            std::vector<std::string> names;
            for (const auto* prize : paid.BonusGameResults()->Prizes) names.push_back(prize->Name());
            EXPECT_EQ(names, c.drawnNames) << c.what;
        }
        const auto& first = Machine::At(full, 1);
        EXPECT_EQ(first.ActiveRoundBonuses.Multiplier, c.multiplier) << c.what;
        for (std::size_t reel = 0; reel < 3; ++reel) EXPECT_EQ(Reel(first.FirstDraw, reel), c.firstFreeScreen[reel]) << c.what;
        // Read afresh after the whole chain: a later round must not have changed the first one's win.
        EXPECT_EQ(first.GetWonCoins(), c.firstFreeCoins) << c.what;
        for (std::size_t i = 2; i < full.RoundResult.size(); ++i) {
            EXPECT_EQ(Machine::At(full, i).GetWonCoins(), c.laterFreeCoins) << c.what << " round " << i;
            EXPECT_EQ(Reel(Machine::At(full, i).FirstDraw, 2), c.firstFreeScreen[2]) << c.what << " round " << i;
        }

        const auto next = controller.SimulateFullRound(50, 50, false, nullptr);
        ASSERT_EQ(next.RoundResult.size(), 1u) << c.what;
        const auto& plain = Machine::At(next, 0);
        EXPECT_FALSE(plain.HasBonusGameResult()) << c.what;
        EXPECT_EQ(plain.ActiveRoundBonuses.Multiplier, 1) << c.what;
        EXPECT_TRUE(controller.CurrentBonuses().WildReelIndexes.empty()) << c.what;
        EXPECT_EQ(controller.CurrentBonuses().Multiplier, 1) << c.what;
    }
}

TEST(RivaDeraTest, AWinThatWouldWrapFailsTheRound) {
    auto file = TinyFile();
    file["symbols"][0]["payouts"] = "0,0,4000000000000000000";
    file["machine"]["bonusGameConfig"]["availablePrizes"] =
        std::vector<RawJson>{Prize("FREE_SPINS_MUTTIPLIER", 3), Prize("FREE_SPINS", 1), Prize("FREE_SPINS", 1)};
    Machine m(file);
    slotstest::ScriptedSymbolsProvider free(*m.machine.config);
    RivaDeraSlotController controller(m.Services(), &free, m.random);
    m.base.screenQueue = {{"SBB", "SBB", "SBB"}};
    for (int i = 0; i < 10; ++i) free.screenQueue.push_back({"BAB", "BAB", "BAB"});
    m.script->QueueInts({1, 2, 3});
    EXPECT_THROW(controller.SimulateFullRound(100, 100, false, nullptr), std::overflow_error);
}

// Each refused file would let the gift draw never end, look up a variant or a wild the file lacks,
// cover a reel that has no picture (0) or does not exist, or sell a game the machine has not got.
TEST(RivaDeraFileTest, ImpossiblePrizesVariantsAndReelsAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<RivaDeraConfiguration>(
        TinyFile().dump(),
        {
            {"machine.bonusGameConfig.availablePrizes",
             [](RawJson& j) { j["machine"]["bonusGameConfig"]["availablePrizes"][2]["weight"] = 0; }},
            {"machine.bonusGameConfig.availablePrizes",
             [](RawJson& j) { j["machine"]["bonusGameConfig"]["availablePrizes"] = RawJson::array(); }},
            {"machine.bonusGameConfig.availablePrizes[0].bonusValue",
             [](RawJson& j) {
                 j["machine"]["bonusGameConfig"]["availablePrizes"][0]["type"] = "REEL_WILD";
                 j["machine"]["bonusGameConfig"]["availablePrizes"][0]["bonusValue"] = 0;
             }},
            {"machine.bonusGameConfig.availablePrizes[0].bonusValue",
             [](RawJson& j) {
                 j["machine"]["bonusGameConfig"]["availablePrizes"][0]["type"] = "REEL_WILD";
                 j["machine"]["bonusGameConfig"]["availablePrizes"][0]["bonusValue"] = 3;
             }},
            {"machine.bonusGameConfig.availablePrizes[1].type",
             [](RawJson& j) { j["machine"]["bonusGameConfig"]["availablePrizes"][1]["type"] = "FREE_SPINS_MULTIPLIER"; }},
            {"machine.wildSymbolVariants", [](RawJson& j) { j["machine"]["wildSymbolVariants"].erase(0); }},
            {"machine.wildSymbolVariants", [](RawJson& j) { j["symbols"][8]["matchingSymbolNameAlias"] = "Q"; }},
            {"machine.wildSymbolVariants[0]", [](RawJson& j) { j["machine"]["wildSymbolVariants"][0] = "GOLD"; }},
            {"machine.wildSymbol", [](RawJson& j) { j["machine"]["wildSymbol"] = "GOLD"; }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Would catch gift picks or prizes missing from the report or lost in a merge or a save.
TEST(RivaDeraSimulationTest, TheShippedMachineReportsItsGiftPicksAndPrizesAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeRivaDeraSimulatedMachine(data, "slots/rivadera.json", 3);
    auto second = MakeRivaDeraSimulatedMachine(data, "slots/rivadera.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<RivaDeraSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const RivaDeraSimulationData&>(*second.data);
    ASSERT_GT(a.BonusGames(), 0);
    const auto games = a.BonusGames() + b.BonusGames();
    a.Merge(b);
    nlohmann::json saved;
    a.SaveCounters(saved);
    RivaDeraSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusGames(), games);
    std::int64_t prizes = 0;
    for (const auto& [name, count] : loaded.PrizesByName()) prizes += count;
    EXPECT_EQ(prizes, 3 * games);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    EXPECT_EQ(groups[0].Entries()[0].Title, "BonusGame activations");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game Symbols");
    EXPECT_EQ(groups[1].Entries().size(), loaded.PrizesByName().size());
}
