// ZodiDovuVadozar's rules on a 5 × 3 file of three pay lines (one per row): A pays 50 on a line of
// three, B and C pay nothing; P is the standard prize (x2 on paid screens, x3 in respins), Y the payer
// (x5), M, N, J and G the jackpots (x10, x20, x50, x100). Three standard prizes start three respins.
// Every table holds one value, so a multiplier needs no scripted draw; screens are scripted by the
// providers, and the symbol drawn over a kept prize is C.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../../cascade/ScriptedSymbolsProvider.h"
#include "../common/MachineRulesFixture.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSimulatedMachine.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSimulationData.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSlotController.h"

using namespace game;
using slotstest::ScriptedSymbolsProvider;
using Round = ZodiDovuVadozarRoundResult;

namespace {

// Drives the slot controller with screens written by hand and checks the rounds it returns. The
// fixture builds a configuration from this JSON text, swaps in one scripted provider for paid
// screens and one for respins, and queues a spin's screens before starting it, because the
// controller takes them while it plays. The rounds of one spin share a grid of kept prizes, so
// many checks read an early round to see what a later one did. The overflow and refusal tests edit
// a copy of the same text. The last test instead plays the machine file from the data directory
// and checks its statistics.
const char* kFile = R"({
  "slotData": {"id": 27, "name": "Prize Test", "scene": "PrizeTest"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "A", "payouts": "0,0,50,50,50"},
    {"symbolName": "B", "payouts": "0,0,0,0,0"},
    {"symbolName": "C", "payouts": "0,0,0,0,0"},
    {"symbolName": "P", "payouts": "0", "matchType": "SCATTER", "payoutType": "CUSTOM"},
    {"symbolName": "Y", "payouts": "0", "matchType": "SCATTER", "payoutType": "CUSTOM"},
    {"symbolName": "M", "payouts": "0", "matchType": "SCATTER", "payoutType": "CUSTOM", "additionalImage": "mini"},
    {"symbolName": "N", "payouts": "0", "matchType": "SCATTER", "payoutType": "CUSTOM", "additionalImage": "minor"},
    {"symbolName": "J", "payouts": "0", "matchType": "SCATTER", "payoutType": "CUSTOM", "additionalImage": "major"},
    {"symbolName": "G", "payouts": "0", "matchType": "SCATTER", "payoutType": "CUSTOM", "additionalImage": "grand"}
  ],
  "lines": [[0, 0, 0, 0, 0], [1, 1, 1, 1, 1], [2, 2, 2, 2, 2]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "C", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "G", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "J", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "N", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "P", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "Y", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [
      {"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "C", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "G", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "J", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "M", "weightPerReel": [0, 0, 0, 0, 0]},
      {"symbolName": "N", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "P", "weightPerReel": [1, 1, 1, 1, 1]},
      {"symbolName": "Y", "weightPerReel": [1, 1, 1, 1, 1]}]}
  },
  "machine": {
    "standardPrizeSymbol": "P",
    "requiredPrizeSymbolsToRunBonsGame": 3,
    "freeSpinsAmountForBonusGameHit": 3,
    "normalPrizeSymbolsMultipliers": [{"multiplier": 2, "weight": 1}],
    "bonusPrizeSymbolsMultipliers": [{"multiplier": 3, "weight": 1}],
    "prizeJackpotSymbols": [{"jackpotSymbol": "M", "betMultiplier": 10}, {"jackpotSymbol": "N", "betMultiplier": 20},
                            {"jackpotSymbol": "J", "betMultiplier": 50}, {"jackpotSymbol": "G", "betMultiplier": 100}],
    "prizePayerSymbol": "Y",
    "prizePayerSymbolMultipliers": [{"multiplier": 5, "weight": 1}]
  }
})";

// The text is parsed anew on every call, so one test's edit cannot reach another. The change
// receives the whole document, not its machine part, and has to start its path at j["machine"]
// itself.
std::string WithMachine(const std::function<void(nlohmann::json&)>& change) {
    auto json = nlohmann::json::parse(kFile);
    change(json);
    return json.dump();
}

class ZodiDovuVadozarTest : public ::testing::Test {
protected:
    // The file is a parameter so that a derived fixture can run the same wiring on edited text.
    explicit ZodiDovuVadozarTest(const std::string& file = kFile) : rig(file) {
        auto services = rig.Services();
        // The paid screens' provider has to be replaced before the controller is built from these
        // services. The respins' provider goes in separately, as the controller's second argument.
        services.symbolsProvider = &base;
        // C is no prize and pays nothing, so a cell redrawn over a kept prize adds neither a new
        // prize nor a line win to the expected sums.
        bonus.repeat = "C";
        controller = std::make_unique<ZodiDovuVadozarSlotController>(services, &bonus, rig.random);
    }
    // One paid spin: the paid screen, then the respins' screens.
    SlotFullResult Spin(std::vector<std::string> paid, std::vector<std::vector<std::string>> respins = {},
                        std::int64_t bet = 100) {
        // Both queues live as long as the fixture, and a test may call Spin several times. The
        // scripts therefore list exactly as many respins as the spin plays; a screen left over
        // would be dealt to the next spin and shift its results.
        base.screenQueue.push_back(std::move(paid));
        for (auto& screen : respins) bonus.screenQueue.push_back(std::move(screen));
        return controller->SimulateFullRound(bet, bet, false, nullptr);
    }
    // The reference points into the full result, which must outlive it. The cast is unchecked and
    // holds because the rounds come from this machine's controller; an index past the last round
    // throws instead of reading beyond the end.
    static const Round& At(const SlotFullResult& full, std::size_t round) {
        return static_cast<const Round&>(*full.RoundResult.at(round));
    }
    // Returns 0 for a cell without a prize. The multipliers in the test files are all above zero,
    // so 0 cannot be mistaken for a prize.
    static std::int32_t MultiplierAt(const Round& round, int reel, int row) {
        // This is the grid the whole spin shares, indexed by reel and then row. Asked of round 0
        // after the spin, it shows the state at the end of the spin, not what the paid screen
        // held.
        const auto& cell = round.AllPrizeSymbolsData()[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
        return cell ? cell->BetMultiplier : 0;
    }

    // The order of these members matters: the two providers are initialised from rig.config(), so
    // rig comes first. The controller keeps company with all three and stands last, so it is
    // destroyed before them.
    machinerules::Rig<ZodiDovuVadozarConfiguration> rig;
    ScriptedSymbolsProvider base{rig.config()};
    ScriptedSymbolsProvider bonus{rig.config()};
    std::unique_ptr<ZodiDovuVadozarSlotController> controller;
};

// Each string is one reel read from top to bottom, so "APB" puts P on row 1. C on all cells means
// a respin in which nothing lands.
const std::vector<std::string> kEmpty{"CCC", "CCC", "CCC", "CCC", "CCC"};
// Three standard prizes down the first reel.
const std::vector<std::string> kTrigger{"PPP", "ABB", "ABB", "BBB", "BBB"};

// Gives -1 when the symbol has no entry and 0 when it is listed with none landed, so expecting 0
// also proves that the entry exists. The counts pointer is null in rounds that do not end a bonus
// game; call this for the closing round only.
std::int32_t CountOf(const Round& round, const std::string& name) {
    for (const auto& count : *round.NumberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame())
        if (count.Symbol->symbolName == name) return count.Count;
    return -1;
}

}  // namespace

// One paid spin each, scripted screen by screen: the paid screen, then the respins' screens, and what
// the spin must hold.
TEST_F(ZodiDovuVadozarTest, ScriptedSpinsFollowTheRules) {
    struct Case {
        const char* catches;
        std::vector<std::string> paid;
        std::vector<std::vector<std::string>> respins;
        // A failed ASSERT inside a check leaves that lambda alone, so the loop below still runs
        // the remaining cases.
        std::function<void(const SlotFullResult&)> check;
    };
    const Case cases[] = {
        {"Catches prizes below the trigger paying or starting respins, and line wins lost beside them.",
         {"APB", "APB", "AYB", "BMB", "BBB"},
         {},
         [](const SlotFullResult& full) {
            // A line of three A on the top row; two standard prizes, a payer and a jackpot beside it: jackpots and
            // payers do not count toward the three.
            ASSERT_EQ(full.RoundResult.size(), 1u);
            const auto& round = At(full, 0);
            EXPECT_FALSE(round.IsBonusGameHit);
            // The flag has three states: no value in a paid round without a bonus game, false
            // while respins are still to come, and true in a round that fills the grid.
            EXPECT_FALSE(round.BreakBonusGame.has_value());
            EXPECT_FALSE(round.WonCoinsValueInWholeBonusGame.has_value());
            EXPECT_EQ(round.NumberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame(), nullptr);
            EXPECT_EQ(round.WonFreeSpins(), 0);
            // Only the line of three A pays. Were the prizes paid as well, 2 + 2 + 5 + 10 = 19
            // times the bet of 100 would add 1900.
            EXPECT_EQ(full.WonCoins, 50);
            ASSERT_EQ(round.NewPrizeSymbolsDataByInstanceId().size(), 4u);
            EXPECT_EQ(MultiplierAt(round, 0, 1), 2);
            EXPECT_EQ(MultiplierAt(round, 2, 1), 5);
            EXPECT_EQ(MultiplierAt(round, 3, 1), 10);
            EXPECT_TRUE(round.AllPrizeSymbolsData()[3][1]->IsPrizeJackpotSymbol);
            // All four prizes lie on row 1, so the last one is the jackpot on the furthest reel,
            // 3.
            EXPECT_EQ(round.LastNewPrizeSymbolPosition, (Round::CellPosition{3, 1}));
            // The record is looked up by the drawn symbol instance rather than by cell, so the Y
            // on reel 2, row 1 must lead to its own record.
            const auto& instance = round.FirstDraw[2][1];
            ASSERT_NE(round.NewPrizeOf(instance), nullptr);
            EXPECT_EQ(round.NewPrizeOf(instance)->SymbolName(), "Y");
         }},
        {"Catches a full trigger screen granting respins, or paying its lines beside the total.",
         {"PPP", "PPP", "PPP", "PPM", "YPP"},
         {},
         [](const SlotFullResult& full) {
            ASSERT_EQ(full.RoundResult.size(), 1u);
            const auto& round = At(full, 0);
            EXPECT_TRUE(round.IsBonusGameHit);
            EXPECT_EQ(round.BreakBonusGame, true);
            // Three or more standard prizes would normally grant 3 respins, but with all 15 cells
            // filled there is nothing left to land, so the bonus game starts and ends in this
            // round.
            EXPECT_EQ(round.WonFreeSpins(), 0);
            // 13 prizes of 2, the jackpot's 10 and the payer's 5 (payers on a paid screen pay nothing).
            EXPECT_EQ(round.WonCoinsValueInWholeBonusGame, 100 * 41);
            EXPECT_EQ(full.WonCoins, 4100);
            // The payer adds its 5 to the total but raises no other prize, so it leaves no payer
            // round.
            EXPECT_TRUE(round.PayerRounds().empty());
            EXPECT_EQ(CountOf(round, "P"), 13);
            EXPECT_EQ(CountOf(round, "Y"), 1);
            EXPECT_EQ(CountOf(round, "M"), 1);
            // Jackpots that never landed are still listed, with a count of 0.
            EXPECT_EQ(CountOf(round, "G"), 0);
         }},
        {"Catches respins that pay without a total, reset, or skip the kept prizes' replacement; and the last respin not paying when cells stay empty.",
         kTrigger,
         {kEmpty, {"CCC", "PCC", "CCC", "CCC", "CCC"}, kEmpty},
         [this](const SlotFullResult& full) {
            ASSERT_EQ(full.RoundResult.size(), 4u);
            // The entry of a round is the number of free spins left as it starts: 0 for the paid
            // one, then 3, 2, 1. The prize landing in the second respin does not set the count
            // back to 3, which would make the list longer.
            EXPECT_EQ(full.FreeSpinsHistory, (std::vector<std::int64_t>{0, 3, 2, 1}));
            EXPECT_EQ(At(full, 0).WonFreeSpins(), 3);
            EXPECT_EQ(At(full, 0).BreakBonusGame, false);
            const auto& empty = At(full, 1);
            EXPECT_TRUE(empty.PayerRounds().empty());
            EXPECT_EQ(empty.BreakBonusGame, false);
            EXPECT_FALSE(empty.WonCoinsValueInWholeBonusGame.has_value());
            EXPECT_EQ(empty.NumberOfPrizeSymbolsBySymbolNameAtEndOfBonusGame(), nullptr);
            EXPECT_FALSE(empty.LastNewPrizeSymbolPosition.has_value());
            EXPECT_EQ(empty.WonCoins(), 0);
            // The kept prizes' cells show a symbol drawn without any prize symbol.
            EXPECT_EQ(empty.FirstDraw[0][0].Symbol()->symbolName, "C");
            ASSERT_FALSE(bonus.requests.empty());
            // The draw that fills the kept prizes' cells must leave out all six prize symbols.
            // They are compared as one string, so the order counts too: standard prize, payer,
            // then the jackpots in file order.
            EXPECT_EQ(bonus.requests.back().skipped, "PYMNJG");
            // Three trigger prizes of 2 and one respin prize of 3.
            const auto& last = At(full, 3);
            // The total is paid although 11 of the 15 cells are still empty, because the last
            // respin has been used up.
            EXPECT_EQ(last.WonCoinsValueInWholeBonusGame, 100 * 9);
            EXPECT_EQ(full.WonCoins, 900);
            EXPECT_EQ(CountOf(last, "P"), 4);
            // Every round of the spin sees the one grid.
            EXPECT_EQ(&At(full, 0).AllPrizeSymbolsData(), &last.AllPrizeSymbolsData());
            // Round 0 is asked about a prize that landed two rounds later, in the second respin,
            // and finds it because the grid is shared.
            EXPECT_EQ(MultiplierAt(At(full, 0), 1, 0), 3);
         }},
        {"Catches payers paying jackpots or themselves, paying their value before earlier raises, or records handed out changing afterwards.",
         {"PPP", "MBB", "ABB", "BBB", "BBB"},
         {{"CCC", "CCC", "YCC", "YCC", "CCC"}, kEmpty, kEmpty},
         [](const SlotFullResult& full) {
            const auto& respin = At(full, 1);
            // The local variable keeps the payer rounds alive for the references first and second
            // taken from it below.
            const auto payers = respin.PayerRounds();
            ASSERT_EQ(payers.size(), 2u);
            EXPECT_EQ(payers[0].PrizePayerSymbolPosition, (Round::CellPosition{2, 0}));
            // The table holds values just for the cells this payer raised. Worth 5, it lifts the
            // standard prizes from 2 to 7 and the other payer from 5 to 10; its own cell and the
            // jackpot's stay without a value.
            const auto& first = payers[0].UpdatedPrizeSymbolsDataAfterPayment;
            EXPECT_EQ(first[0][0]->BetMultiplier, 7);
            EXPECT_EQ(first[3][0]->BetMultiplier, 10);
            EXPECT_FALSE(first[2][0].has_value());
            EXPECT_FALSE(first[1][0].has_value());
            // The second payer pays the 10 it was raised to, not the 5 it landed with: 7 + 10 = 17
            // for the standard prizes, and 5 + 10 = 15 for the first payer, which can be raised
            // even after it has paid.
            const auto& second = payers[1].UpdatedPrizeSymbolsDataAfterPayment;
            EXPECT_EQ(second[0][2]->BetMultiplier, 17);
            EXPECT_EQ(second[2][0]->BetMultiplier, 15);
            EXPECT_FALSE(second[3][0].has_value());
            EXPECT_FALSE(second[1][0].has_value());
            // The landed records keep the value they landed with.
            ASSERT_NE(respin.NewPrizeOf(respin.FirstDraw[3][0]), nullptr);
            // By now the grid holds 10 for this cell. The landed record must be separate from it,
            // or this would read 10.
            EXPECT_EQ(respin.NewPrizeOf(respin.FirstDraw[3][0])->BetMultiplier, 5);
            EXPECT_EQ(MultiplierAt(respin, 1, 0), 10);
            // 3 × 17 + the jackpot's 10 + 15 + 10.
            EXPECT_EQ(full.WonCoins, 100 * 86);
         }},
        {"Catches a full grid in a respin not ending the chain, or the total and counts landing elsewhere.",
         kTrigger,
         {{"CCC", "PPP", "PPP", "PPP", "PPN"}},
         [](const SlotFullResult& full) {
            ASSERT_EQ(full.RoundResult.size(), 2u);
            const auto& round = At(full, 1);
            EXPECT_EQ(round.BreakBonusGame, true);
            // The win is negative to end the chain early: of the 3 respins granted one has been
            // played, and the 2 still open are taken back.
            EXPECT_EQ(round.WonFreeSpins(), 1 - 3);
            // That is 6 + 33 + 20 = 59 times the bet. The script has C on the whole first reel,
            // yet the three trigger prizes kept there still count with their 2.
            EXPECT_EQ(round.WonCoinsValueInWholeBonusGame, 100 * (3 * 2 + 11 * 3 + 20));
            EXPECT_EQ(CountOf(round, "P"), 14);
            EXPECT_EQ(CountOf(round, "N"), 1);
            EXPECT_EQ(round.LastNewPrizeSymbolPosition, (Round::CellPosition{4, 2}));
         }},
    };
    // The cases run in order on one fixture, so they share the controller and both queues.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catches);
        c.check(Spin(c.paid, c.respins));
    }
}

// Catches a spin's results seeing the next spin's prizes (a grid shared across paid spins).
TEST_F(ZodiDovuVadozarTest, EachPaidSpinKeepsItsOwnGrid) {
    // The first result is held while the second spin plays and is read only afterwards. With a
    // shared grid, the second spin's prize on reel 4, row 2 would show up in it as 2 instead of 0.
    const auto first = Spin({"APB", "BBB", "BBB", "BBB", "BBB"});
    const auto second = Spin({"BBB", "BBB", "BBB", "BBB", "BBP"});
    EXPECT_EQ(MultiplierAt(At(first, 0), 0, 1), 2);
    EXPECT_EQ(MultiplierAt(At(first, 0), 4, 2), 0);
    EXPECT_EQ(MultiplierAt(At(second, 0), 0, 1), 0);
}

namespace {

// Values near the 32-bit limit: a standard prize of 1000, a payer of 2147483000 and a grand of 2147483000.
class ZodiDovuVadozarOverflowTest : public ZodiDovuVadozarTest {
protected:
    ZodiDovuVadozarOverflowTest()
        : ZodiDovuVadozarTest(WithMachine([](nlohmann::json& j) {
              j["machine"]["normalPrizeSymbolsMultipliers"][0]["multiplier"] = 1000;
              // 2147483000 lies 647 below the largest 32-bit value, 2147483647. It loads as a
              // valid multiplier, but adding a single standard prize of 1000 goes past the limit.
              j["machine"]["prizePayerSymbolMultipliers"][0]["multiplier"] = 2147483000;
              j["machine"]["prizeJackpotSymbols"][3]["betMultiplier"] = 2147483000;
          })) {}
};

}  // namespace

// Catches a payer's raise, the grid's sum or the total wrapping around instead of failing the spin.
TEST_F(ZodiDovuVadozarOverflowTest, ARaiseASumOrATotalPastItsBitsFailsTheSpin) {
    // The payer lands in the first respin and raises a prize of 1000 to 2147484000, beyond 32
    // bits.
    EXPECT_THROW(Spin(kTrigger, {{"CCC", "YCC", "CCC", "CCC", "CCC"}}), std::overflow_error);
    // No payer is involved here: the grid fills at once, and summing 14 × 1000 + 2147483000 =
    // 2147497000 is what overflows.
    EXPECT_THROW(Spin({"PPP", "PPP", "PPP", "PPP", "PPG"}), std::overflow_error);
    // The multipliers add up to 15000, which fits. The product with the bet does not: it is about
    // 15 times the largest 64-bit value.
    EXPECT_THROW(Spin({"PPP", "PPP", "PPP", "PPP", "PPP"}, {}, std::numeric_limits<std::int64_t>::max() / 1000),
                 std::overflow_error);
}

// Catches files the machine cannot play accepted at load and failing mid-spin instead.
TEST(ZodiDovuVadozarConfigurationTest, FilesTheMachineCannotPlayAreRefusedAtTheirFields) {
    using J = nlohmann::json;
    // Each pair is the field the refusal must name and one edit to a playable file. The jackpot
    // edits show that five or three entries are refused, as are a multiplier of 10 after one of 20
    // and a symbol used twice. In the free-spin table, entry 2 is C, the one symbol with a weight
    // there that is no prize; without it, reel 2 would have nothing to draw over a kept prize.
    machinerules::ExpectRefusedAtTheirFields<ZodiDovuVadozarConfiguration>(
        kFile,
        {
            {"machine.normalPrizeSymbolsMultipliers",
             [](J& j) { j["machine"]["normalPrizeSymbolsMultipliers"] = J::array(); }},
            {"machine.bonusPrizeSymbolsMultipliers",
             [](J& j) { j["machine"]["bonusPrizeSymbolsMultipliers"][0]["weight"] = 0; }},
            {"machine.prizePayerSymbolMultipliers",
             [](J& j) { j["machine"]["prizePayerSymbolMultipliers"].push_back({{"multiplier", 5}, {"weight", 2}}); }},
            {"machine.prizeJackpotSymbols",
             [](J& j) { j["machine"]["prizeJackpotSymbols"].push_back({{"jackpotSymbol", "A"}, {"betMultiplier", 7}}); }},
            {"machine.prizeJackpotSymbols", [](J& j) { j["machine"]["prizeJackpotSymbols"].erase(3); }},
            {"machine.prizeJackpotSymbols[2].betMultiplier",
             [](J& j) { j["machine"]["prizeJackpotSymbols"][2]["betMultiplier"] = 10; }},
            {"machine.prizeJackpotSymbols[3].jackpotSymbol",
             [](J& j) { j["machine"]["prizeJackpotSymbols"][3]["jackpotSymbol"] = "M"; }},
            {"machine.prizePayerSymbol", [](J& j) { j["machine"]["prizePayerSymbol"] = "P"; }},
            {"machine.standardPrizeSymbol", [](J& j) { j["machine"]["standardPrizeSymbol"] = "Z"; }},
            {"machine.prizePayerSymbol", [](J& j) { j["machine"].erase("prizePayerSymbol"); }},
            {"symbolsProviders.freeSpins.symbolDrawWeights",
             [](J& j) { j["symbolsProviders"]["freeSpins"]["symbolDrawWeights"][2]["weightPerReel"][2] = 0; }},
            {"symbolsProviders.freeSpins", [](J& j) { j["symbolsProviders"].erase("freeSpins"); }},
            {"machine.requiredPrizeSymbolsToRunBonsGame",
             [](J& j) { j["machine"]["requiredPrizeSymbolsToRunBonsGame"] = 0; }},
            {"machine.freeSpinsAmountForBonusGameHit", [](J& j) { j["machine"]["freeSpinsAmountForBonusGameHit"] = 0; }},
            {"bonusGamePurchaseAvailable", [](J& j) { j["bonusGamePurchaseAvailable"] = true; }},
        });
}

// Catches bonus hits or prize counts miscounted, or counters lost in a merge or a save and load.
TEST(ZodiDovuVadozarSimulationTest, CountsBonusGamesAndKeepsThemThroughMergeAndSave) {
    const platform::Resources resources(KV_DATA_DIR);
    auto one = MakeZodiDovuVadozarSimulatedMachine(resources, "slots/zodidovuvadozar.json", 3);
    auto two = MakeZodiDovuVadozarSimulatedMachine(resources, "slots/zodidovuvadozar.json", 4);
    machinerules::PlaySpins(one, 4000);
    machinerules::PlaySpins(two, 4000);
    auto& first = static_cast<ZodiDovuVadozarSimulationData&>(*one.data);
    const auto& second = static_cast<const ZodiDovuVadozarSimulationData&>(*two.data);
    // Stops the test here if no bonus game was hit, since the equalities below would then compare
    // zeros or look up a symbol that was never counted.
    ASSERT_GT(first.BonusGameHits(), 0);
    // Every bonus ends with one total and one set of counts.
    EXPECT_EQ(first.BonusGameTotalBetMultiplier().Count, first.BonusGameHits());
    EXPECT_EQ(first.PrizeSymbolsAtEndOfBonusGame().at("PRIZE").Count, first.BonusGameHits());
    // The sum has to be taken before the merge, which adds the second machine's counters into
    // first.
    const auto hits = first.BonusGameHits() + second.BonusGameHits();
    first.Merge(second);
    EXPECT_EQ(first.BonusGameHits(), hits);
    nlohmann::json saved;
    first.SaveCounters(saved);
    // Loading into a fresh object means that the values checked below can only come from the saved
    // JSON.
    ZodiDovuVadozarSimulationData loaded;
    loaded.LoadCounters(saved);
    EXPECT_EQ(loaded.BonusGameHits(), hits);
    EXPECT_EQ(loaded.PrizeSymbolsAtEndOfBonusGame().at("PRIZE").TotalValue,
              first.PrizeSymbolsAtEndOfBonusGame().at("PRIZE").TotalValue);
    const auto groups = loaded.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupName, "Bonus Game");
    const auto& entries = groups[0].Entries();
    // Five fixed entries come first, the fifth being the heading "Prize Symbols Hits", followed by
    // one entry for each of the six prize symbols. Entry 5 is therefore the first symbol in the
    // list.
    ASSERT_EQ(entries.size(), 5u + 6u);
    EXPECT_EQ(entries[0].Title, "Bonus Game Hits");
    EXPECT_EQ(entries[2].Title, "Total bet multiplier");
    EXPECT_EQ(entries[4].Title, "Prize Symbols Hits");
    // The standard prize lands most often: it heads the list.
    EXPECT_EQ(entries[5].Title, "Number of PRIZE symbols");
}
