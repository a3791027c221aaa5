// DaDadaDaraduvur's rules: a line through line wilds pays × the sum of their multipliers (from 2 up),
// a WILD wild substitutes but carries nothing; enough line wilds start the bonus game of respins,
// whose wilds stick, whose counter runs 2, 1, 0 without new wilds and back to 3 with one, and whose
// hits each truncate on their own; files the game cannot play are refused at load; and the
// statistics report their groups and add up across workers and saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSimulatedMachine.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSimulationData.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of four rows, one line through the second row: W is the line wild (one look, whose
// multipliers 1, 2, 3 and 5 the tests pick by their place, 1 to 4), X a plain wild, A A A pays 50, B
// nothing; three line wilds start the bonus game.
const char* const TinyDaDa = R"({
  "slotData": {"id": 82, "name": "Tiny DaDa", "scene": "TinyDaDa"},
  "reelsSizes": [4, 4, 4, 4, 4],
  "symbols": [
    {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD_LINE"},
    {"symbolName": "X", "payouts": "0,0,0,0,0", "matchType": "WILD"},
    {"symbolName": "A", "payouts": "0,0,50,50,50"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"}
  ],
  "lines": [[1, 1, 1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "W", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "X", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "wildsCountToFireBonusGame": 3,
    "wildSymbol": "W",
    "wildSymbolVariants": [{"wildSymbolImage": "red", "weight": 1, "multipliers": [
      {"multiplier": 1, "weight": 1}, {"multiplier": 2, "weight": 1}, {"multiplier": 3, "weight": 1},
      {"multiplier": 5, "weight": 1}]}]
  }
})";

class DaDadaDaraduvurTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    static const DaDadaDaraduvurRoundResult& Round(const SlotFullResult& full) {
        return dynamic_cast<const DaDadaDaraduvurRoundResult&>(*full.RoundResult.at(0));
    }
    // The next line wilds draw these multipliers (1, 2, 3 or 5).
    void Multipliers(std::initializer_list<int> values) {
        for (const int value : values) draws->QueueInts({1, value == 5 ? 4 : value});
    }

    SlotMachineData machine = machinerules::Load<DaDadaDaraduvurConfiguration>(TinyDaDa);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider respins{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> draws = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{draws};
    DaDadaDaraduvurSlotController controller{Services(), &respins, random};
};

}  // namespace

// Would catch multipliers that multiply rather than add, a sum below 2 applied as it is, wilds of
// the wrong kind getting values or counting towards the bonus game, and an off-by-one threshold.
TEST_F(DaDadaDaraduvurTest, LineWildsPayTheSumOfTheirMultipliersAndStartTheBonusGameAtTheThreshold) {
    struct Case {
        const char* what;
        std::vector<std::string> screen;
        std::vector<int> multipliers;
        std::int64_t coins;
        bool bonus;
    };
    const Case cases[] = {
        {"one wild of 3", {"BABB", "BABB", "BWBB", "BBBB", "BBBB"}, {3}, 150, false},
        {"wilds of 2 and 3 add up", {"BABB", "BWBB", "BWBB", "BBBB", "BBBB"}, {2, 3}, 250, false},
        {"one wild of 1 pays once", {"BABB", "BWBB", "BABB", "BBBB", "BBBB"}, {1}, 50, false},
        {"a plain wild carries nothing", {"BABB", "BXBB", "BABB", "XBBB", "BBBB"}, {}, 50, false},
        {"one short of the threshold", {"WABB", "BABB", "BABB", "BBBB", "WBBB"}, {5, 5}, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        base.screenQueue = {c.screen};
        for (const int m : c.multipliers) Multipliers({m});
        const auto full = controller.SimulateFullRound(100, 100, false, nullptr);
        const auto& round = Round(full);
        EXPECT_EQ(full.WonCoins, c.coins);
        EXPECT_EQ(round.MultipliersInfo.size(), c.multipliers.size());
        EXPECT_EQ(round.BonusGameResult() != nullptr, c.bonus);
        EXPECT_TRUE(round.ScatterHitResults.empty());
        EXPECT_FALSE(full.HasFreeSpins);
        EXPECT_EQ(draws->Remaining(), 0u);
    }
}

// Would catch a bonus game that never resets its respins, stops early or late, lets a plain wild
// stick, loses a sticky wild from a later screen, or sums the hits before truncating them.
TEST_F(DaDadaDaraduvurTest, TheBonusGameRunsOutAfterThreeRespinsWithoutANewWildAndEachHitTruncates) {
    base.screenQueue = {{"WABB", "BABB", "BABB", "BBBB", "WBWB"}};  // exactly three line wilds
    Multipliers({2, 1, 1});
    respins.screenQueue = {
        {"BABB", "BABB", "BXBB", "BBBB", "BBBB"},  // no new wild: the plain one does not stick
        {"BBBB", "BBBB", "BBBB", "BBBB", "BBBB"},
        {"BAWB", "BWBB", "BABB", "BBBB", "BBBB"},  // two new wilds in the third respin, one on the line
        {"BABB", "BABB", "BABB", "BBBB", "BBBB"},  // the line runs through the sticky wild
        {"BBBB", "BBBB", "BBBB", "BBBB", "BBBB"},
        {"BBBB", "BBBB", "BBBB", "BBBB", "BBBB"},
    };
    Multipliers({3, 3});
    // Bet 3: each hit's 50 % of 3 is 1.5 coins, truncated to 1 on its own.
    const auto full = controller.SimulateFullRound(3, 3, false, nullptr);
    const auto& round = Round(full);
    const auto* bonus = round.BonusGameResult();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->InitialStickyWilds.size(), 3u);
    std::vector<std::int32_t> left;
    for (const auto& respin : bonus->BonusRounds) left.push_back(respin.RespinsLeft);
    EXPECT_EQ(left, (std::vector<std::int32_t>{2, 1, 3, 2, 1, 0}));
    EXPECT_FALSE(bonus->BonusRounds[0].RespinsReset);
    EXPECT_TRUE(bonus->BonusRounds[2].RespinsReset);
    EXPECT_EQ(bonus->BonusRounds[2].StickyWildsAdded.size(), 2u);
    EXPECT_EQ(bonus->BonusRounds.back().StickyWilds.size(), 5u);
    for (const auto& respin : bonus->BonusRounds) {
        // The paid screen's wilds stay on their cells as the machine's wild.
        EXPECT_EQ(respin.SymbolsDraw[0][0].Symbol()->symbolName, "W");
        EXPECT_EQ(respin.SymbolsDraw[4][2].Symbol()->symbolName, "W");
    }
    // The paid screen's A A A and respin 1's A A X win 1 coin each (the plain wild adds no value);
    // respins 3 and 4 show A W(3) A, × 3: 150 % of 3 is 4.5, so 4 each. Summed first, 400 % would be 12.
    ASSERT_EQ(bonus->BonusRounds[0].LineHitResults.size(), 1u);
    EXPECT_EQ(bonus->BonusRounds[0].LineHitResults[0].PayoutValue, 50);
    for (const std::size_t i : {2u, 3u}) {
        ASSERT_EQ(bonus->BonusRounds[i].LineHitResults.size(), 1u) << i;
        EXPECT_EQ(bonus->BonusRounds[i].LineHitResults[0].PayoutValue, 150) << i;
    }
    EXPECT_EQ(full.WonCoins, 1 + 1 + 4 + 4);
    EXPECT_EQ(full.RoundResult.size(), 1u);
    EXPECT_EQ(draws->Remaining(), 0u);
}

TEST(DaDadaDaraduvurFileTest, FilesTheGameWouldFailOnAtASpinAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<DaDadaDaraduvurConfiguration>(
        TinyDaDa,
        {
            {"machine.wildSymbolVariants", [](RawJson& j) { j["machine"]["wildSymbolVariants"] = RawJson::array(); }},
            {"machine.wildSymbolVariants", [](RawJson& j) { j["machine"]["wildSymbolVariants"][0]["weight"] = 0; }},
            {"machine.wildSymbolVariants[0].multipliers",
             [](RawJson& j) { j["machine"]["wildSymbolVariants"][0]["multipliers"] = RawJson::array(); }},
            {"machine.wildSymbolVariants[0].multipliers",
             [](RawJson& j) {
                 for (auto& entry : j["machine"]["wildSymbolVariants"][0]["multipliers"]) entry["weight"] = 0;
             }},
            {"machine.wildSymbolVariants[0].multipliers",
             [](RawJson& j) { j["machine"]["wildSymbolVariants"][0]["multipliers"][1]["multiplier"] = 1; }},
            {"machine.wildSymbolVariants[1].multipliers",
             [](RawJson& j) {
                 j["machine"]["wildSymbolVariants"].push_back(
                     {{"wildSymbolImage", "green"}, {"weight", 1}, {"multipliers", {{{"multiplier", 5}, {"weight", 1}}}}});
             }},
            {"machine.wildSymbol", [](RawJson& j) { j["machine"]["wildSymbol"] = "X"; }},
            {"machine.wildSymbol", [](RawJson& j) { j["machine"]["wildSymbol"] = "A"; }},
            {"machine.wildsCountToFireBonusGame", [](RawJson& j) { j["machine"]["wildsCountToFireBonusGame"] = 0; }},
            {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = {3, 3, 3, 3, 3}; }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        });
}

// Would catch a group or an entry missing from the report, or figures lost in a merge or a save.
TEST(DaDadaDaraduvurSimulationTest, TheShippedMachineReportsItsGroupsAndTheyMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeDaDadaDaraduvurSimulatedMachine(data, "slots/dadadadaraduvur.json", 3);
    auto second = MakeDaDadaDaraduvurSimulatedMachine(data, "slots/dadadadaraduvur.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<DaDadaDaraduvurSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const DaDadaDaraduvurSimulationData&>(*second.data);
    EXPECT_EQ(a.NormalWildsPerSpin().Count, 20'000);
    ASSERT_GT(a.BonusGames(), 0);
    EXPECT_EQ(a.BonusRespins().Count, a.BonusGames());
    EXPECT_GE(a.BonusRespins().Min, 3);
    EXPECT_EQ(a.BonusWildsPerSpin().Count, a.BonusRespins().TotalValue);
    const auto games = a.BonusGames() + b.BonusGames();
    a.Merge(b);
    EXPECT_EQ(a.BonusGames(), games);
    EXPECT_EQ(a.NormalWildsPerSpin().Count, 40'000);

    nlohmann::json saved;
    a.SaveCounters(saved);
    DaDadaDaraduvurSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusMultipliersSum().TotalValue, a.BonusMultipliersSum().TotalValue);
    EXPECT_EQ(loaded.LineHitMultiplier().Count, a.LineHitMultiplier().Count);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].GroupName, "Multipliers");
    EXPECT_EQ(groups[1].GroupName, "Bonus Game");
    EXPECT_EQ(groups[1].Entries().at(3).Title, "Free spins profit %");
    EXPECT_EQ(groups[2].GroupName, "Normal Game");
}
