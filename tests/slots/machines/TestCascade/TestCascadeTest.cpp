// The test cascade machine's rules on a small file of its own: a round pays every step's clusters,
// its first screen is what step 0 filled in, three bonus scatters left on the final grid start the
// card-flip game paying the bet times the drawn multiplier, and a card game that cannot end (no
// multipliers, too few cards) or a bonus symbol that is no bonus scatter is refused when the file
// loads. The shipped file loads and slot-sim's machine plays it.
#include <gtest/gtest.h>

#include <algorithm>

#include "../common/MachineRulesFixture.h"
#include "platform/services/Resources.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/TestCascade/TestCascadeController.h"
#include "slots/machines/TestCascade/TestCascadeSimulatedMachine.h"
#include "slots/simulator/SimulatorMachines.h"

using namespace game;

namespace {

// A pays from clusters of five; B pays nothing; S is the bonus scatter.
const char* kFile = R"({
  "slotData": {"id": 9003, "name": "Rules", "icon": "", "scene": "TestCascade"},
  "reelsSizes": [5, 5, 5, 5, 5],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,0,0,50,100,200,400,800"},
    {"symbolName": "B", "payouts": "0"},
    {"symbolName": "S", "payouts": "0,0,1,1,1", "matchType": "SCATTER", "payoutType": "BONUS_GAME", "isOneInstancePerReel": true}
  ],
  "hitChecker": "ClusterLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [
    {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]},
    {"symbolName": "B", "weightPerReel": [5, 5, 5, 5, 5]},
    {"symbolName": "S", "weightPerReel": [1, 1, 1, 1, 1]}]}},
  "machine": {"bonusGameSymbol": "S", "cardFlipBonusGame": {"cardsCount": 7, "multipliers": [
    {"multiplier": 2, "weight": 1, "multiplierSprite": "x2"},
    {"multiplier": 5, "weight": 1, "multiplierSprite": "x5", "hitSound": "x5_won"},
    {"multiplier": 10, "weight": 1, "multiplierSprite": "x10"}]}}
})";

class TestCascadeRules : public ::testing::Test {
protected:
    TestCascadeRules() {
        scripted.repeat = "B";
        auto services = rig.Services();
        services.symbolsProvider = &scripted;
        controller = std::make_unique<TestCascadeController>(services, rig.random);
        controller->Create();
    }
    std::shared_ptr<const TestCascadeRoundResult> Spin(const std::vector<std::string>& screen) {
        const auto grid = machinerules::Screen(rig.config(), screen);
        auto full = controller->SimulateFullRound(100, 100, false, &grid);
        return std::dynamic_pointer_cast<const TestCascadeRoundResult>(full.RoundResult.front());
    }

    machinerules::Rig<TestCascadeConfiguration> rig{kFile};
    slotstest::ScriptedSymbolsProvider scripted{*rig.machine.config};
    std::unique_ptr<TestCascadeController> controller;
};

}  // namespace

// Fault caught: a round paying only its first pass, or a first screen taken after the cascade.
TEST_F(TestCascadeRules, RoundPaysEveryStepsClustersFromItsFirstScreen) {
    // Five A down reel 0 and one more beside them: a cluster of six, destroyed and refilled with B.
    const auto round = Spin({"AAAAA", "ABBBB", "BBBBB", "BBBBB", "BBBBB"});
    ASSERT_TRUE(round);
    ASSERT_EQ(round->LineHitResults.size(), 1u);
    EXPECT_EQ(round->LineHitResults.front().Length(), 6);
    EXPECT_EQ(round->WonCoins(), 100) << "payout 100 % of the bet for six";
    EXPECT_EQ(round->FirstDraw[0][0].Symbol()->symbolName, "A");
    EXPECT_EQ(round->FirstDraw[1][0].Symbol()->symbolName, "A");
    EXPECT_EQ(round->FallingSymbolsRoundResult.Respins().size(), 2u) << "a pass with the hit, then one without";
    for (const auto& reel : round->FallingSymbolsRoundResult.FinalSymbolsState())
        for (const auto& cell : reel) EXPECT_EQ(cell.Symbol()->symbolName, "B");
    EXPECT_FALSE(round->HasBonusGameResult());
}

// Three bonus scatters that stay on the grid start the card game, drawn whole; the round pays its
// clusters plus the bet times the winning multiplier, the value that came up three times.
TEST_F(TestCascadeRules, BonusScattersStartTheCardGamePayingBetTimesMultiplier) {
    const auto round = Spin({"AAAAA", "SBBBB", "BSBBB", "BBSBB", "BBBBB"});
    ASSERT_TRUE(round);
    ASSERT_TRUE(round->HasBonusGameResult());
    const auto& game = round->BonusGame;
    ASSERT_FALSE(game.DrawnMultiplierValues.empty());
    EXPECT_LE(game.DrawnMultiplierValues.size(), 7u);
    EXPECT_EQ(std::count(game.DrawnMultiplierValues.begin(), game.DrawnMultiplierValues.end(), game.MultiplierValue), 3);
    EXPECT_EQ(round->BonusGameReward(), 100 * game.MultiplierValue);
    EXPECT_EQ(round->WonCoins(), 50 + 100 * game.MultiplierValue) << "five A, then the card game";
    EXPECT_EQ(round->WonBonusGames(), 1);
}

// A card game without multipliers, with fewer cards than 2 × values + 1, or started by a symbol that
// is no bonus scatter is refused at load with its field named.
TEST(TestCascadeFile, RefusesACardGameThatCannotEnd) {
    machinerules::ExpectRefusedAtTheirFields<TestCascadeConfiguration>(
        kFile, {
                   {"machine.cardFlipBonusGame", [](nlohmann::json& f) { f["machine"]["cardFlipBonusGame"]["multipliers"] = nlohmann::json::array(); }},
                   {"machine.cardFlipBonusGame", [](nlohmann::json& f) { f["machine"]["cardFlipBonusGame"]["cardsCount"] = 6; }},
                   {"machine.cardFlipBonusGame",
                    [](nlohmann::json& f) { f["machine"]["cardFlipBonusGame"]["multipliers"][1]["multiplier"] = 2; }},
                   {"machine.bonusGameSymbol", [](nlohmann::json& f) { f["machine"]["bonusGameSymbol"] = "A"; }},
                   {"machine", [](nlohmann::json& f) { f.erase("machine"); }},
               });
    try {
        nlohmann::json f = nlohmann::json::parse(kFile);
        f["machine"]["cardFlipBonusGame"]["cardsCount"] = 6;
        machinerules::Load<TestCascadeConfiguration>(f.dump());
    } catch (const SlotConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("3 multipliers need at least 7"), std::string::npos) << error.what();
    }
}

// The shipped file is a sound test cascade machine (id 9003, five by five clusters) that the
// simulator's machine plays, card games included.
TEST(TestCascadeFile, ShippedFileLoadsAndSimulates) {
    const platform::Resources resources(KV_DATA_DIR);
    const auto kind = MachineConfigKind::Of<TestCascadeConfiguration>();
    const auto machine = SlotConfigLoader::LoadMachine(resources, "slots/test_cascade.json", &kind);
    EXPECT_EQ(machine.config->slotData.id, 9003);
    EXPECT_EQ(machine.config->ReelsSizes(), (std::vector<std::int32_t>{5, 5, 5, 5, 5}));
    EXPECT_EQ(machine.hitChecker, "ClusterLineHitChecker");
    const auto factory = SimulatorMachines::Find("test_cascade");
    ASSERT_TRUE(factory);
    auto simulated = (*factory)(resources, SimulatorMachines::ConfigFile("test_cascade"), 3);
    int bonusGames = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto full = simulated.controller->SimulateFullRound(100, 100, false, nullptr);
        bonusGames += full.RoundResult.front()->HasBonusGameResult();
    }
    EXPECT_GT(bonusGames, 0);
}
