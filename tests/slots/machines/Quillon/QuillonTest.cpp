// Quillon's rules: reels cleared after the draw by their chance (never at a chance of 0), the jackpot
// and the mini jackpot read off the middle row and paid as multiples of the bet on top of the lines,
// a cleared reel preventing both; files it cannot play are refused at load; and the statistics split
// the win rate into the base game and the two jackpots and add up across workers and saved runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/Quillon/QuillonSimulatedMachine.h"
#include "slots/machines/Quillon/QuillonSimulationData.h"
#include "slots/machines/Quillon/QuillonSlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Six reels of three rows; the jackpot line is 7 Q Q Q Q 7 (7 and R are the sevens); A and B pay
// nothing, Q four or more times on a line pays 100.
const char* const TinyQuillon = R"({
  "slotData": {"id": 82, "name": "Tiny Quillon", "scene": "TinyQuillon"},
  "reelsSizes": [3, 3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "7", "payouts": "0,0,0,0,0,0"},
    {"symbolName": "R", "payouts": "0,0,0,0,0,0"},
    {"symbolName": "Q", "payouts": "0,0,0,100,100,100"},
    {"symbolName": "A", "payouts": "0,0,0,0,0,0"},
    {"symbolName": "B", "payouts": "0,0,0,0,0,0"}
  ],
  "lines": [[1, 1, 1, 1, 1, 1]],
  "hitChecker": "ScatterLineHitChecker",
  "symbolsProviders": {"base": {"symbolDrawWeights": [{"symbolName": "7", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1, 1]},
      {"symbolName": "Q", "weightPerReel": [1, 1, 1, 1, 1, 1]}, {"symbolName": "R", "weightPerReel": [1, 1, 1, 1, 1, 1]}]}},
  "machine": {"emptySymbolProbability": 0.5, "jackpotSymbols": ["7", "Q", "Q", "Q", "Q", "7"],
              "jackpotMultiplier": 200, "miniJackpotMultiplier": 50, "miniJackpotSevens": ["7", "R"],
              "shopAddress": "https://shop.example/quillon"}
})";

class Controller final : public QuillonSlotController {
public:
    using QuillonSlotController::PlayRound;
    using QuillonSlotController::QuillonSlotController;
};

class QuillonTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    // A round of the screen with one draw per reel for the clearing.
    std::shared_ptr<const QuillonRoundResult> Round(Controller& controller, const std::vector<std::string>& screen,
                                                    std::initializer_list<double> draws, std::int64_t bet = 100) {
        base.screenQueue = {screen};
        for (const double d : draws) script->QueueReal(d);
        return std::dynamic_pointer_cast<const QuillonRoundResult>(controller.PlayRound(bet, bet, 0, nullptr));
    }
    static std::string File(double probability) {
        auto file = RawJson::parse(TinyQuillon);
        file["machine"]["emptySymbolProbability"] = probability;
        return file.dump();
    }

    SlotMachineData machine = machinerules::Load<QuillonConfiguration>(TinyQuillon);
    GlobalSlotsData global;
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
};

constexpr std::initializer_list<double> kNoneCleared = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9};

}  // namespace

// Would catch a mini jackpot from another bet or not added to the lines, the mini taking the place of
// the jackpot, and a jackpot won through a cleared reel.
TEST_F(QuillonTest, TheMiddleRowWinsTheJackpotOrTheMiniJackpotOnTopOfTheLines) {
    Controller controller(Services(), random);
    // R Q Q Q Q 7: the mini jackpot (the outer sevens) beside the line's four Qs (100 % of the bet).
    const auto mini = Round(controller, {"ARA", "AQA", "AQA", "AQA", "AQA", "A7A"}, kNoneCleared, 300);
    EXPECT_TRUE(mini->IsMiniJackpot);
    EXPECT_FALSE(mini->IsJackpot);
    EXPECT_EQ(mini->JackpotReward, 15000);
    EXPECT_EQ(mini->WonCoins(), 15000 + 300);

    // 7 Q Q Q Q 7 is the jackpot line, though its outer sevens would also make a mini jackpot.
    const auto jackpot = Round(controller, {"A7A", "AQA", "AQA", "AQA", "AQA", "A7A"}, kNoneCleared);
    EXPECT_TRUE(jackpot->IsJackpot);
    EXPECT_FALSE(jackpot->IsMiniJackpot);
    EXPECT_EQ(jackpot->JackpotReward, 200 * 100);

    // Not a seven outside, or another symbol inside: nothing.
    EXPECT_EQ(Round(controller, {"AAA", "AQA", "AQA", "AQA", "AQA", "A7A"}, kNoneCleared)->JackpotReward, 0);
    EXPECT_EQ(Round(controller, {"A7A", "AQA", "ABA", "AQA", "AQA", "A7A"}, kNoneCleared)->JackpotReward, 0);

    // A cleared reel (a draw at the chance of 0.5) prevents both.
    for (std::size_t reel : {0u, 3u}) {
        std::vector<double> draws(6, 0.9);
        draws[reel] = 0.5;
        base.screenQueue = {{"A7A", "AQA", "AQA", "AQA", "AQA", "A7A"}};
        for (const double d : draws) script->QueueReal(d);
        const auto cleared = std::dynamic_pointer_cast<const QuillonRoundResult>(controller.PlayRound(100, 100, 0, nullptr));
        EXPECT_TRUE(cleared->FirstDraw[reel].empty()) << reel;
        EXPECT_FALSE(cleared->IsJackpot || cleared->IsMiniJackpot) << reel;
        EXPECT_EQ(cleared->JackpotReward, 0) << reel;
    }
}

TEST_F(QuillonTest, AChanceOf1ClearsEveryReelAndAChanceOf0NeverClearsOne) {
    {
        const auto one = machinerules::Load<QuillonConfiguration>(File(1));
        slotstest::ScriptedSymbolsProvider draw{*one.config};
        auto oneChecker = one.MakeHitChecker();
        Controller controller(machinerules::ServicesOf(one, global, draw, *oneChecker), random);
        draw.screenQueue = {{"A7A", "AQA", "AQA", "AQA", "AQA", "A7A"}};
        for (int i = 0; i < 6; ++i) script->QueueReal(1.0);
        const auto round = controller.PlayRound(100, 100, 0, nullptr);
        for (const auto& reel : round->FirstDraw) EXPECT_TRUE(reel.empty());
        EXPECT_TRUE(round->LineHitResults.empty());
        EXPECT_EQ(round->WonCoins(), 0);
    }
    const auto zero = machinerules::Load<QuillonConfiguration>(File(0));
    slotstest::ScriptedSymbolsProvider draw{*zero.config};
    auto zeroChecker = zero.MakeHitChecker();
    Controller controller(machinerules::ServicesOf(zero, global, draw, *zeroChecker), random);
    draw.screenQueue = {{"A7A", "AQA", "AQA", "AQA", "AQA", "A7A"}};
    for (int i = 0; i < 6; ++i) script->QueueReal(0.0);  // a draw of exactly 0 is still no chance
    const auto round = std::dynamic_pointer_cast<const QuillonRoundResult>(controller.PlayRound(100, 100, 0, nullptr));
    for (const auto& reel : round->FirstDraw) EXPECT_EQ(reel.size(), 3u);
    EXPECT_TRUE(round->IsJackpot);
}

// A jackpot line the machine cannot show, a checker that would read a cleared reel, another reel count
// and a shop address that is no web page are refused at load, naming the field.
TEST(QuillonFileTest, FilesTheMachineCannotPlayAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<QuillonConfiguration>(
        TinyQuillon,
        {
            {"machine.jackpotSymbols", [](RawJson& j) { j["machine"]["jackpotSymbols"].erase(5); }},
            {"machine.jackpotSymbols[2]", [](RawJson& j) { j["machine"]["jackpotSymbols"][2] = "Z"; }},
            {"hitChecker", [](RawJson& j) { j["hitChecker"] = "NormalLineHitChecker"; }},
            {"reelsSizes", [](RawJson& j) {
                 j["reelsSizes"] = {3, 3, 3, 3, 3};
                 j["lines"] = {{1, 1, 1, 1, 1}};
                 for (auto& e : j["symbolsProviders"]["base"]["symbolDrawWeights"]) e["weightPerReel"] = {1, 1, 1, 1, 1};
             }},
            {"machine.emptySymbolProbability", [](RawJson& j) { j["machine"]["emptySymbolProbability"] = 1.5; }},
            {"machine.shopAddress", [](RawJson& j) { j["machine"]["shopAddress"] = "file:///etc/passwd"; }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Would catch the jackpot figures missing from the report or lost in a merge or a save.
TEST(QuillonSimulationTest, TheShippedMachineSplitsItsWinRateAndTheCountersMergeAndSave) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeQuillonSimulatedMachine(data, "slots/quillon.json", 3);
    auto second = MakeQuillonSimulatedMachine(data, "slots/quillon.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<QuillonSimulationData&>(*first.data);
    const auto& b = dynamic_cast<const QuillonSimulationData&>(*second.data);
    const auto minis = a.MiniJackpots() + b.MiniJackpots();
    a.Merge(b);
    EXPECT_EQ(a.MiniJackpots(), minis);
    nlohmann::json saved;
    a.SaveCounters(saved);
    saved["MiniJackpotsCount"] = 3;
    saved["MiniJackpotProfit"] = 3 * 2500;
    saved["JackpotsCount"] = 1;
    saved["JackpotProfit"] = 25000;
    saved["Rounds"] = 1000;
    saved["Cost"] = 100000;
    saved["Profit"] = 95000;
    QuillonSimulationData loaded;
    loaded.LoadCounters(saved);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Jackpots");
    const auto& e = groups[0].Entries();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].Title, "Mini Jackpot");
    EXPECT_EQ(e[0].Value, "3 (0.3%)");
    EXPECT_EQ(e[1].Value, "1 (0.1%)");
    EXPECT_EQ(e[2].Title, "WR without Jackpots");
    EXPECT_EQ(e[2].Value, "0.63");
    EXPECT_EQ(e[3].Value, "0.88");
    EXPECT_EQ(e[4].Value, "0.7");
    EXPECT_EQ(e[5].Value, "0.63 + 0.08 + 0.25  (BaseWR + MiniJackpot + Jackpot)");
}
