// Brumbly's rules: money symbols get a drawn value in every round but pay only in free spins, where
// every wild collects them all at the money multiplier of the stage reached before the round; wilds
// count toward the stages up to the game's maximum, and only the last free spin of a supply moves the
// game up, one stage at a time, its free spins joining the chain and its multiplier applying from the
// next round; files the game cannot play are refused at load; and the statistics report their group.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../common/MachineRulesFixture.h"
#include "slots/cascade/ScriptedSymbolsProvider.h"
#include "slots/machines/Brumbly/BrumblySimulatedMachine.h"
#include "slots/machines/Brumbly/BrumblySimulationData.h"
#include "slots/machines/Brumbly/BrumblySlotController.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Five reels of three rows, one line through the middle row. W the wild, M the money symbol (one
// variant worth 5 or 20 bets, weight 1 each), B nothing, A 10 for three on the line, F the free-spin
// scatter. Stages of 4 wilds each at a step of 4: ×3 with 3 free spins, ×5 with 2, ×7 with 2.
const char* const TinyBrumbly = R"({
  "slotData": {"id": 85, "name": "Tiny Brumbly", "scene": "TinyBrumbly"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "W", "payouts": "0,0,0,0,0", "matchType": "WILD", "overrideSymbolView": "BrumblyWildSymbolView"},
    {"symbolName": "M", "payouts": "0,0,0,0,0", "overrideSymbolView": "BrumblyMoneySymbolView"},
    {"symbolName": "A", "payouts": "0,0,10,10,10"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "F", "payouts": "0,0,3", "matchType": "SCATTER", "payoutType": "FREE_SPINS"}
  ],
  "lines": [[1, 1, 1, 1, 1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "W", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "moneySymbol": "M", "wildSymbol": "W",
    "moneySymbolVariants": [{"moneySymbolImage": "money", "weight": 1,
                             "multipliers": [{"multiplier": 5, "weight": 1}, {"multiplier": 20, "weight": 1}]}],
    "requiredCollectedWildsToReachNextBonusGameStage": 4,
    "bonusGameStages": [
      {"requiredCollectedWildsToReachStage": 4, "numberOfFreeSpinsWithCurrentStageMultiplier": 3, "moneySymbolsCoinsMultiplier": 3},
      {"requiredCollectedWildsToReachStage": 4, "numberOfFreeSpinsWithCurrentStageMultiplier": 2, "moneySymbolsCoinsMultiplier": 5},
      {"requiredCollectedWildsToReachStage": 4, "numberOfFreeSpinsWithCurrentStageMultiplier": 2, "moneySymbolsCoinsMultiplier": 7}],
    "partnerHomePage": "https://partner.example.com/"
  }
})";

class Controller final : public BrumblySlotController {
public:
    using BrumblySlotController::BrumblySlotController;
    using BrumblySlotController::PlayRound;
};

constexpr int Five = 1;
constexpr int Twenty = 2;

// n wilds on the top rows, reel by reel, then the given money symbols on the bottom row.
std::vector<std::string> Screen(int wilds, int money = 0) {
    std::vector<std::string> reels(5, "BBB");
    for (int i = 0; i < wilds; ++i) reels[static_cast<std::size_t>(i % 5)][static_cast<std::size_t>(i / 5 == 0 ? 0 : 1)] = 'W';
    for (int i = 0; i < money; ++i) reels[static_cast<std::size_t>(i)][2] = 'M';
    return reels;
}

class BrumblyTest : public ::testing::Test {
protected:
    KVSlotController::Services Services() { return machinerules::ServicesOf(machine, global, base, *checker); }
    // A round of this screen (free spins left before it: freeSpins), drawing the money values given.
    const BrumblyRoundResult& Round(std::int64_t freeSpins, std::vector<std::string> screen, std::vector<std::int64_t> money = {},
                                    std::int64_t bet = 100) {
        (freeSpins == 0 ? base : free).screenQueue = {std::move(screen)};
        for (const auto value : money) draws->QueueInts({1, value});
        held.push_back(controller.PlayRound(bet, bet, freeSpins, nullptr));
        return dynamic_cast<const BrumblyRoundResult&>(*held.back());
    }

    SlotMachineData machine = machinerules::Load<BrumblyConfiguration>(TinyBrumbly);
    GlobalSlotsData global;
    slotstest::ScriptedSymbolsProvider base{*machine.config};
    slotstest::ScriptedSymbolsProvider free{*machine.config};
    std::unique_ptr<KVSlotLineHitChecker> checker = machine.MakeHitChecker();
    std::shared_ptr<platform::ScriptedRandomSource> draws = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{draws};
    Controller controller{Services(), &free, random};
    std::vector<std::shared_ptr<const BaseSlotRoundResult>> held;
};

}  // namespace

// Would catch money paid in a paid round, one collector sharing (or splitting) the money, the
// multiplier of the stage reached in the round applied at once, stages moved before the last spin of
// a supply or by more than one, and the collected count passing the game's maximum.
TEST_F(BrumblyTest, WildsCollectAllMoneyAtTheStageMultiplierAndMoveOneStageAtTheLastSpinOfASupply) {
    const auto& paid = Round(0, Screen(2, 2), {Five, Twenty});
    EXPECT_TRUE(paid.MoneySymbolCollectors.empty());
    EXPECT_EQ(paid.MoneySymbolDataBySymbolInstance().size(), 2u);
    EXPECT_EQ(paid.MoneySymbolFor(paid.FirstDraw[1][2].Serial())->CoinsValue, 2000);
    EXPECT_EQ(paid.WonCoins(), 0);

    struct Step {
        const char* what;
        std::int64_t freeSpins;
        int wilds;
        std::vector<std::int64_t> money;
        std::int32_t multiplier;
        std::int32_t collectedAfter;
        std::int32_t stageUpdateMultiplier;  // 0: no update
        std::int64_t coins;
    };
    const Step steps[] = {
        {"a batch of 3: 2 wilds, stage 0", 3, 2, {Five}, 1, 2, 0, 2 * 500},
        {"2 more, 4 collected but not the last spin", 2, 2, {}, 1, 4, 0, 0},
        {"last spin: 5 collected reach stage 1, its multiplier not yet", 1, 1, {Twenty}, 1, 5, 3, 2000},
        {"stage 1's spins: 2 wilds, money 5 and 20 at × 3", 3, 2, {Five, Twenty}, 3, 7, 0, 2 * 2500 * 3},
        {"no wild: money kept but unpaid", 2, 0, {Five}, 3, 7, 0, 0},
        {"9 wilds at the last spin: collected capped at 12, one stage only", 1, 9, {}, 3, 12, 5, 0},
        {"stage 2 at the next last spin without wilds", 1, 0, {}, 5, 12, 7, 0},
        {"beyond the maximum wilds still collect at × 7", 1, 3, {Twenty}, 7, 12, 0, 3 * 2000 * 7},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const auto& round = Round(step.freeSpins, Screen(step.wilds, static_cast<int>(step.money.size())), step.money);
        EXPECT_EQ(round.MoneySymbolCollectors.size(), static_cast<std::size_t>(step.wilds));
        for (const auto& collector : round.MoneySymbolCollectors)
            EXPECT_EQ(collector.CollectedMoneySymbols->size(), step.money.size());
        EXPECT_EQ(round.CurrentMoneySymbolsValueMultiplier, step.multiplier);
        EXPECT_EQ(round.SumOfCollectedWilds, step.collectedAfter);
        EXPECT_EQ(round.BonusGameStageUpdateData.has_value(), step.stageUpdateMultiplier != 0);
        if (round.BonusGameStageUpdateData) {
            EXPECT_EQ(round.BonusGameStageUpdateData->MoneySymbolsValueMultiplier, step.stageUpdateMultiplier);
            EXPECT_EQ(round.WonFreeSpins(), round.BonusGameStageUpdateData->AdditionalFreeSpins);
        }
        EXPECT_EQ(round.WonCoins(), step.coins);
        EXPECT_EQ(draws->Remaining(), 0u);
    }
    // The next paid round starts afresh.
    const auto& next = Round(0, Screen(0));
    EXPECT_EQ(controller.CollectedWildsDuringWholeBonusGame(), 0);
    EXPECT_EQ(controller.CurrentBonusGameStage(), 0);
    EXPECT_EQ(next.SumOfCollectedWilds, 0);
}

// Would catch a money total that wraps past 64 bits instead of failing the round before the spin is
// charged.
TEST_F(BrumblyTest, AMoneyWinPast64BitsFailsTheRound) {
    (void)Round(0, Screen(0));
    EXPECT_THROW(Round(3, Screen(5, 5), {Twenty, Twenty, Twenty, Twenty, Twenty}, INT64_MAX / 30), std::overflow_error);
}

TEST(BrumblyFileTest, FilesTheGameWouldFailOnAtASpinAreRefusedAtLoad) {
    machinerules::ExpectRefusedAtTheirFields<BrumblyConfiguration>(
        TinyBrumbly,
        {
            {"machine.bonusGameStages", [](RawJson& j) { j["machine"]["bonusGameStages"][2]["requiredCollectedWildsToReachStage"] = 8; }},
            {"machine.bonusGameStages", [](RawJson& j) { j["machine"]["requiredCollectedWildsToReachNextBonusGameStage"] = 3; }},
            {"machine.bonusGameStages[1].moneySymbolsCoinsMultiplier",
             [](RawJson& j) { j["machine"]["bonusGameStages"][1]["moneySymbolsCoinsMultiplier"] = 1; }},
            {"machine.moneySymbolVariants[1].multipliers[0].multiplier", [](RawJson& j) {
                 j["machine"]["moneySymbolVariants"].push_back(
                     {{"moneySymbolImage", "gold"}, {"weight", 1}, {"multipliers", {{{"multiplier", 20}, {"weight", 1}}}}});
             }},
            {"machine.moneySymbolVariants", [](RawJson& j) { j["machine"]["moneySymbolVariants"] = RawJson::array(); }},
            {"machine.moneySymbolVariants", [](RawJson& j) { j["machine"]["moneySymbolVariants"][0]["weight"] = 0; }},
            {"machine.moneySymbolVariants[0].multipliers", [](RawJson& j) {
                 for (auto& entry : j["machine"]["moneySymbolVariants"][0]["multipliers"]) entry["weight"] = 0;
             }},
            {"machine.moneySymbolVariants[0].multipliers",
             [](RawJson& j) { j["machine"]["moneySymbolVariants"][0]["multipliers"] = RawJson::array(); }},
            {"symbols[2].overrideSymbolView", [](RawJson& j) { j["symbols"][2]["overrideSymbolView"] = "BrumblyMoneySymbolView"; }},
            {"machine.moneySymbol", [](RawJson& j) { j["machine"]["moneySymbol"] = "Q"; }},
            {"machine.wildSymbol", [](RawJson& j) { j["machine"].erase("wildSymbol"); }},
            {"machine.partnerHomePage", [](RawJson& j) { j["machine"]["partnerHomePage"] = "ftp://x"; }},
            {"bonusGamePurchaseAvailable", [](RawJson& j) {
                 j["bonusGamePurchaseAvailable"] = true;
                 j["bonusGamePurchasePackages"] = {{{"tier", "TIER_1"}, {"betMultiplier", 50}}};
             }},
            {"symbolsProviders.freeSpins", [](RawJson& j) { j["symbolsProviders"].erase("freeSpins"); }},
        });
}

// Would catch a group entry missing or out of order, a bonus game closed before its last spin, or
// figures lost in a merge or a save.
TEST(BrumblySimulationTest, TheShippedMachineReportsItsGroupAndItMergesAndSaves) {
    const platform::Resources data(KV_DATA_DIR);
    auto first = MakeBrumblySimulatedMachine(data, "slots/brumbly.json", 3);
    auto second = MakeBrumblySimulatedMachine(data, "slots/brumbly.json", 4);
    machinerules::PlaySpins(first, 20'000);
    machinerules::PlaySpins(second, 20'000);
    auto& a = dynamic_cast<BrumblySimulationData&>(*first.data);
    const auto& b = dynamic_cast<const BrumblySimulationData&>(*second.data);
    ASSERT_GT(a.CollectorsPerBonusGame().Count, 0);
    EXPECT_GT(a.CollectedMoneySymbols(), 0);
    std::int64_t byMultiple = 0;
    for (const auto& [multiple, count] : a.CollectedByBetMultiplier()) byMultiple += count;
    EXPECT_EQ(byMultiple, a.CollectedMoneySymbols());
    const auto games = a.CollectorsPerBonusGame().Count + b.CollectorsPerBonusGame().Count;
    a.Merge(b);
    EXPECT_EQ(a.CollectorsPerBonusGame().Count, games);
    nlohmann::json saved;
    a.SaveCounters(saved);
    BrumblySimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.CollectedMoneySymbols(), a.CollectedMoneySymbols());
    EXPECT_EQ(loaded.TotalMultiplierPerBonusGame().TotalValue, a.TotalMultiplierPerBonusGame().TotalValue);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    const auto& entries = groups[0].Entries();
    ASSERT_GE(entries.size(), 6u);
    EXPECT_EQ(entries[0].Title, "Drawn collectors");
    EXPECT_EQ(entries[1].Title, "");
    EXPECT_EQ(entries[2].Title, "Sum of drawn Money Symbols");
    EXPECT_EQ(entries[3].Title, "Total bet multiplier collected from Money Symbols");
    EXPECT_EQ(entries[4].Title, "Sum of collected Money Symbols");
    EXPECT_EQ(entries[5].Title.front(), 'x');
}
