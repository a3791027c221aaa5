// BookOfX's rules: books win free spins by their count as one scatter hit after the checker's; the
// round that wins them draws a bonus symbol by weight, which expands from the next round over the
// reels that show it and pays its payout for that many reels on every line, truncated once at the
// bet; the last free spin expands and then clears the set, which a new paid spin clears as well; a
// retrigger adds a symbol only under ADDITIONAL_SYMBOL_EVERY_BONUS_HIT; an overflow fails the round;
// files the machine cannot play are refused at load; and the statistics count expansions, chains'
// win rates by books and the symbols active at a chain's end, across merges and saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../common/MachineRulesFixture.h"
#include "slots/machines/BookOfX/BookOfXSimulatedMachine.h"
#include "slots/machines/BookOfX/BookOfXSimulationData.h"
#include "slots/machines/BookOfX/BookOfXSlotController.h"

using namespace game;

namespace {

// Five reels of three rows and ten lines: B the book (pays no line of its own), A 20 % for three
// reels or more, D 3 %, E and F pay nothing, S a coin scatter paying 100 % for three.
const char* const TinyBookOfX = R"({
  "slotData": {"id": 90, "name": "Tiny BookOfX", "scene": "TinyBookOfX"},
  "reelsSizes": [3, 3, 3, 3, 3],
  "symbols": [
    {"symbolName": "B", "payouts": "0,0,0,0,0", "matchType": "WILD_LINE"},
    {"symbolName": "A", "payouts": "0,0,20,20,20"},
    {"symbolName": "D", "payouts": "0,0,3,3,3"},
    {"symbolName": "E", "payouts": "0,0,0,0,0"},
    {"symbolName": "F", "payouts": "0,0,0,0,0"},
    {"symbolName": "S", "payouts": "0,0,100", "matchType": "SCATTER"}
  ],
  "lines": [[1,1,1,1,1],[0,0,0,0,0],[2,2,2,2,2],[0,1,2,1,0],[2,1,0,1,2],[1,0,0,0,1],[1,2,2,2,1],[0,0,1,2,2],[2,2,1,0,0],[1,2,1,0,1]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "D", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "E", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "F", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "D", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "E", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "F", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "S", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "bonusGameType": "SINGLE_SYMBOL_ON_FIRST_BONUS_HIT",
    "scatterBookSymbolFreeSpinPayouts": [0, 0, 0, 10],
    "bonusDrawWeights": [{"name": "A", "weight": 1}, {"name": "D", "weight": 1}],
    "tier1BonusGameLines": 10
  }
})";

class Controller final : public BookOfXSlotController {
public:
    using BookOfXSlotController::BookOfXSlotController;
    using BookOfXSlotController::PlayRound;
};

nlohmann::json File(const char* type = "SINGLE_SYMBOL_ON_FIRST_BONUS_HIT") {
    auto file = nlohmann::json::parse(TinyBookOfX);
    file["machine"]["bonusGameType"] = type;
    return file;
}

struct Book : machinerules::ScriptedMachine<BookOfXConfiguration, BookOfXRoundResult> {
    explicit Book(const nlohmann::json& file = File()) : ScriptedMachine(file) {}
    // One round on the screen; its free spins left including it.
    const BookOfXRoundResult& Round(const std::vector<std::string>& screen, std::int64_t freeSpins, std::int64_t bet = 100) {
        base.screenQueue.push_back(screen);
        kept = controller.PlayRound(bet, bet, freeSpins, nullptr);
        return dynamic_cast<const BookOfXRoundResult&>(*kept);
    }
    // A paid round with three books that draws the given weighted target (1: A, 2: D).
    const BookOfXRoundResult& Trigger(std::int64_t target, std::int64_t freeSpins = 0) {
        script->QueueInt(target);
        return Round(ThreeBooks, freeSpins);
    }
    std::string Active() const {
        std::string names;
        for (const auto* symbol : controller.BonusGame().ActiveBonusSymbols()) names += symbol->symbolName;
        return names;
    }

    inline static const std::vector<std::string> ThreeBooks{"BEE", "EEE", "EBE", "EEE", "EEB"};
    Controller controller{Services(), &base, random};
    std::shared_ptr<const BaseSlotRoundResult> kept;
};

std::string Names(const std::vector<const SlotSymbol*>& symbols) {
    std::string names;
    for (const auto* symbol : symbols) names += symbol->symbolName;
    return names;
}

std::string Reels(const BookOfXBonusGameResult::ExpandedSymbol& expansion) {
    std::string reels;
    for (const auto reel : expansion.ReelsIndexes) reels += std::to_string(reel);
    return reels;
}

}  // namespace

// Would catch books worth 0 spins still opening a bonus part, the count read past the list's end as
// nothing, the book hit put before the checker's scatters or holding other symbols, or coins paid for it.
TEST(BookOfXBooksTest, BooksWinTheirEntryOfFreeSpinsAsOneScatterHitAfterTheCheckers) {
    struct Case {
        const char* what;
        std::vector<int> payouts;
        std::vector<std::string> screen;
        std::int64_t freeSpins;
        std::size_t scatterHits;
    };
    const std::vector<Case> cases{
        {"three books worth 0", {0, 0, 0, 0}, {"BEE", "EEE", "EBE", "EEE", "EEB"}, 0, 0},
        {"three books", {0, 0, 0, 10}, {"BEE", "EEE", "EBE", "EEE", "EEB"}, 10, 1},
        {"six books, past the list", {0, 0, 0, 10}, {"BEB", "EEE", "EBB", "EEE", "BEB"}, 10, 1},
        {"three books beside three scatters", {0, 0, 0, 10}, {"BSE", "EEE", "SBE", "EEE", "EBS"}, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = File();
        file["machine"]["scatterBookSymbolFreeSpinPayouts"] = c.payouts;
        Book book(file);
        if (c.freeSpins > 0) book.script->QueueInt(1);
        const auto& round = book.Round(c.screen, 0);
        EXPECT_EQ(round.WonFreeSpins(), c.freeSpins);
        ASSERT_EQ(round.ScatterHitResults.size(), c.scatterHits);
        EXPECT_EQ(round.HasBonusGameResult(), c.freeSpins > 0);
        if (c.freeSpins == 0) {
            EXPECT_EQ(book.Active(), "");
            continue;
        }
        const auto& hit = round.ScatterHitResults.back();
        EXPECT_EQ(hit.Symbol->payoutType, SlotSymbol::KVPayoutType::FREE_SPINS);
        std::size_t books = 0;
        for (const auto& reel : c.screen) books += static_cast<std::size_t>(std::count(reel.begin(), reel.end(), 'B'));
        EXPECT_EQ(hit.HitSymbols.size(), books);
        for (const auto& instance : hit.HitSymbols) EXPECT_EQ(instance.Symbol()->symbolName, "B");
        EXPECT_EQ(round.WonCoins(), c.scatterHits == 2 ? 100 : 0) << "only the coin scatter pays";
    }
}

// Would catch the new symbol expanding in its own round, listed as earlier-active, or the trigger not
// counted as a bonus part.
TEST(BookOfXBonusTest, TheTriggerListsTheNewSymbolAndNoExpansion) {
    Book book;
    const auto& round = book.Trigger(2);
    ASSERT_NE(round.BonusGameResult(), nullptr);
    EXPECT_TRUE(round.HasBonusGameResult());
    EXPECT_EQ(Names(round.BonusGameResult()->AddedBonusSymbols), "D");
    EXPECT_TRUE(round.BonusGameResult()->ActiveBonusSymbols.empty());
    EXPECT_TRUE(round.BonusGameResult()->ExpandedSymbols().empty());
    EXPECT_EQ(round.BonusGameResult()->AvailableLines().size(), 10u);
    EXPECT_EQ(book.Active(), "D");
}

// Would catch reels required to be adjacent, the payout taken per line hit instead of × every line,
// books standing in for the symbol, the bet applied per expansion or before the sum, and two active
// symbols sharing one expansion.
TEST(BookOfXBonusTest, AnActiveSymbolExpandsOverTheReelsThatShowItOnEveryLine) {
    struct Case {
        const char* what;
        const char* type;
        std::vector<std::int64_t> targets;  // the weighted draws, one per trigger
        std::vector<std::string> screen;
        std::int64_t bet;
        std::vector<std::pair<std::string, std::string>> expansions;  // symbol, reels
        std::int64_t coins;
    };
    const std::vector<Case> cases{
        {"reels 0, 2 and 4", "SINGLE_SYMBOL_ON_FIRST_BONUS_HIT", {1}, {"FAF", "FFF", "AFF", "FFF", "FFA"}, 250, {{"A", "024"}}, 500},
        {"one reel", "SINGLE_SYMBOL_ON_FIRST_BONUS_HIT", {1}, {"FFF", "FFF", "AFF", "FFF", "FFF"}, 250, {}, 0},
        {"a book beside it", "SINGLE_SYMBOL_ON_FIRST_BONUS_HIT", {1}, {"AFF", "BFF", "FFF", "FFF", "FAF"}, 250, {}, 0},
        {"two active symbols", "ADDITIONAL_SYMBOL_EVERY_BONUS_HIT", {1, 1}, {"FAF", "FFD", "ADF", "DFF", "FFA"}, 250,
         {{"A", "024"}, {"D", "123"}}, 575},
        {"three of D at bet 50", "SINGLE_SYMBOL_ON_FIRST_BONUS_HIT", {2}, {"DFF", "FFF", "FDF", "FFF", "FFD"}, 50, {{"D", "024"}}, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Book book(File(c.type));
        (void)book.Trigger(c.targets[0]);
        if (c.targets.size() > 1) (void)book.Trigger(c.targets[1], 5);
        const auto& round = book.Round(c.screen, 4, c.bet);
        ASSERT_NE(round.BonusGameResult(), nullptr);
        const auto expanded = round.BonusGameResult()->ExpandedSymbols();
        ASSERT_EQ(expanded.size(), c.expansions.size());
        for (std::size_t i = 0; i < expanded.size(); ++i) {
            EXPECT_EQ(expanded[i].Symbol->symbolName, c.expansions[i].first);
            EXPECT_EQ(Reels(expanded[i]), c.expansions[i].second);
        }
        EXPECT_EQ(round.LineHitResults.size(), 0u);
        EXPECT_EQ(round.WonCoins(), c.coins);
    }
}

// A sum of 3 % of the bet truncates once: 3 × 50 / 100 = 1 coin. Would catch the expansion paid in
// whole bets or rounded up.
TEST(BookOfXBonusTest, TheExpansionWinTruncatesOnceAtTheBet) {
    auto file = File();
    file["lines"] = nlohmann::json::parse("[[1,1,1,1,1]]");
    Book book(file);
    (void)book.Trigger(2);
    const auto& round = book.Round({"DFF", "FFF", "FDF", "FFF", "FFD"}, 3, 50);
    ASSERT_EQ(round.BonusGameResult()->ExpandedSymbols().size(), 1u);
    EXPECT_EQ(round.BonusGameResult()->ExpandedSymbols()[0].WonCoins, 3);
    EXPECT_EQ(round.WonCoins(), 1);
}

// Would catch the last free spin skipping its expansion or keeping the set, a retrigger under SINGLE
// adding a symbol, a symbol added by a retrigger expanding in that round, and an all-0 draw failing.
TEST(BookOfXBonusTest, TheLastFreeSpinExpandsThenClearsAndRetriggersFollowTheType) {
    {
        Book book;
        (void)book.Trigger(1);
        const auto& retrigger = book.Round({"BAF", "FFF", "ABF", "FFF", "FFB"}, 3);
        EXPECT_EQ(retrigger.WonFreeSpins(), 10);
        EXPECT_TRUE(retrigger.BonusGameResult()->AddedBonusSymbols.empty()) << "SINGLE adds on the first hit only";
        EXPECT_EQ(book.Active(), "A");
        const auto& last = book.Round({"FAF", "FFF", "AFF", "FFF", "FFA"}, 1);
        ASSERT_EQ(last.BonusGameResult()->ExpandedSymbols().size(), 1u);
        EXPECT_EQ(book.Active(), "") << "the last free spin clears the set";
        const auto& paid = book.Round({"FAF", "FFF", "AFF", "FFF", "FFA"}, 0);
        EXPECT_EQ(paid.BonusGameResult(), nullptr);
    }
    {
        Book book(File("ADDITIONAL_SYMBOL_EVERY_BONUS_HIT"));
        (void)book.Trigger(1);
        book.script->QueueInt(1);
        const auto& retrigger = book.Round({"BDF", "FFF", "DBF", "FFF", "FDB"}, 3);
        EXPECT_EQ(Names(retrigger.BonusGameResult()->AddedBonusSymbols), "D");
        EXPECT_EQ(Names(retrigger.BonusGameResult()->ActiveBonusSymbols), "A");
        EXPECT_TRUE(retrigger.BonusGameResult()->ExpandedSymbols().empty()) << "D expands from the next round";
        const auto& next = book.Round({"DFF", "FFF", "FDF", "FFF", "FFD"}, 12);
        ASSERT_EQ(next.BonusGameResult()->ExpandedSymbols().size(), 1u);
        EXPECT_EQ(next.BonusGameResult()->ExpandedSymbols()[0].Symbol->symbolName, "D");
    }
    {
        auto file = File("ADDITIONAL_SYMBOL_EVERY_BONUS_HIT");
        file["machine"]["bonusDrawWeights"] = nlohmann::json::parse(R"([{"name": "A", "weight": 1}, {"name": "D", "weight": 0}])");
        Book book(file);
        (void)book.Trigger(1);
        const auto& retrigger = book.Round(Book::ThreeBooks, 3);
        EXPECT_EQ(retrigger.WonFreeSpins(), 10) << "the free spins still count";
        EXPECT_TRUE(retrigger.BonusGameResult()->AddedBonusSymbols.empty());
        EXPECT_EQ(book.Active(), "A");
    }
}

// A chain cut by the rounds cap never reaches its last free spin. Would catch its active symbol
// carried into the next paid spin (whose bookless round would then have a bonus part and expand).
TEST(BookOfXBonusTest, APaidSpinStartsWithNoActiveSymbol) {
    Book book;
    book.script->QueueInt(1);
    book.base.screens = [&book] {
        std::vector<KVSlotDrawnReel> reels(5);
        const char* cells[] = {"BEE", "EEE", "EBE", "EEE", "EEB"};
        for (std::size_t x = 0; x < 5; ++x)
            for (const char c : std::string(cells[x])) reels[x].symbols.emplace_back(*book.machine.config->GetSymbolByName(std::string(1, c)));
        return reels;
    };
    const auto capped = book.controller.SimulateFullRound(100, 100, false, nullptr);
    EXPECT_EQ(capped.RoundResult.size(), static_cast<std::size_t>(KVSlotController::MaxRoundIndex) + 1);
    EXPECT_EQ(book.Active(), "A");
    book.base.screens = nullptr;
    book.base.screenQueue.push_back({"FAF", "FFF", "AFF", "FFF", "FFA"});
    const auto next = book.controller.SimulateFullRound(100, 100, false, nullptr);
    ASSERT_EQ(next.RoundResult.size(), 1u);
    EXPECT_FALSE(next.RoundResult[0]->HasBonusGameResult());
    EXPECT_EQ(next.WonCoins, 0);
}

// Would catch an expansion product that wraps instead of failing the round before it is charged.
TEST(BookOfXBonusTest, AnExpansionThatOverflowsFailsTheRound) {
    auto file = File();
    file["symbols"][1]["payouts"] = "0,0,1000000000000000000";
    Book book(file);
    (void)book.Trigger(1);
    EXPECT_THROW(book.Round({"FAF", "FFF", "AFF", "FFF", "FFA"}, 3), std::overflow_error);
}

// Would catch files the machine cannot play being accepted, or refused at another field.
TEST(BookOfXConfigurationTest, RefusesFilesItCannotPlayAtTheirFields) {
    using machinerules::BrokenFile;
    machinerules::ExpectRefusedAtTheirFields<BookOfXConfiguration>(
        TinyBookOfX,
        {
            {"machine.bonusGameType", [](nlohmann::json& f) { f["machine"]["bonusGameType"] = "MULTIPLE_SYMBOLS_ON_FIRST_BONUS_HIT"; }},
            {"symbols", [](nlohmann::json& f) { f["symbols"][0]["matchType"] = "WILD"; }},
            {"machine.scatterBookSymbolFreeSpinPayouts[0]", [](nlohmann::json& f) { f["machine"]["scatterBookSymbolFreeSpinPayouts"][0] = 5; }},
            {"machine.scatterBookSymbolFreeSpinPayouts", [](nlohmann::json& f) { f["machine"]["scatterBookSymbolFreeSpinPayouts"] = nlohmann::json::array(); }},
            {"machine.bonusDrawWeights", [](nlohmann::json& f) { f["machine"]["bonusDrawWeights"] = nlohmann::json::array(); }},
            {"machine.bonusDrawWeights", [](nlohmann::json& f) {
                 f["machine"]["bonusDrawWeights"][0]["weight"] = 0;
                 f["machine"]["bonusDrawWeights"][1]["weight"] = 0;
             }},
            {"machine.bonusDrawWeights[0].name", [](nlohmann::json& f) { f["machine"]["bonusDrawWeights"][0]["name"] = "B"; }},
            {"machine.bonusDrawWeights[1].name", [](nlohmann::json& f) { f["machine"]["bonusDrawWeights"][1]["name"] = "Z"; }},
            {"symbolsProviders.freeSpins", [](nlohmann::json& f) { f["symbolsProviders"].erase("freeSpins"); }},
            {"bonusGamePurchaseAvailable", [](nlohmann::json& f) {
                 f["bonusGamePurchaseAvailable"] = true;
                 f["bonusGamePurchasePackages"] = nlohmann::json::parse(R"([{"tier": "TIER_1", "betMultiplier": 50}])");
             }},
        });
}

// Would catch the shipped file refused or its machine failing its spins.
TEST(BookOfXSimulatedMachineTest, TheShippedMachinePlaysItsSpins) {
    const platform::Resources resources(KV_DATA_DIR);
    auto machine = MakeBookOfXSimulatedMachine(resources, "slots/bookofx.json", 3);
    machinerules::PlaySpins(machine, 2000);
    EXPECT_GT(machine.data->Rounds, 2000);
}

namespace {

// A round of the given coins whose one scatter hit of scatters instances wins spins free spins.
class FixedRound final : public BaseSlotRoundResult {
public:
    FixedRound(std::int64_t coins, std::int64_t spins, std::size_t scatters) : _coins(coins), _spins(spins) {
        ResetForReuse(100);
        if (spins > 0) {
            auto sink = ScatterHitSink();
            auto& hit = sink.Next();
            hit.Symbol = &_scatter;
            for (std::size_t i = 0; i < scatters; ++i) hit.HitSymbols.emplace_back(_scatter);
        }
    }
    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override { return _coins; }
    std::int64_t WonFreeSpins() const override { return _spins; }

private:
    std::int64_t _coins;
    std::int64_t _spins;
    SlotSymbol _scatter{"S", "0,0,10", SlotSymbol::KVPayoutType::FREE_SPINS};
};

}  // namespace

// Would catch a chain recorded before the next paid round, its coins over another bet, a trigger
// right after a chain whose coins go to the chain it closes rather than the one it opens, and the
// last chain of a run recorded.
TEST(BookOfXStatisticsTest, ChainWinRatesAreRecordedByScattersWhenTheNextPaidRoundArrives) {
    FreeSpinsChainWinRates rates;
    rates.AddRound(FixedRound(50, 10, 3), false);
    rates.AddRound(FixedRound(200, 0, 0), true);
    EXPECT_TRUE(rates.ByScatters().empty());
    rates.AddRound(FixedRound(300, 10, 4), false);
    rates.AddRound(FixedRound(0, 0, 0), false);
    rates.AddRound(FixedRound(70, 10, 3), false);
    ASSERT_EQ(rates.ByScatters().size(), 2u);
    EXPECT_DOUBLE_EQ(rates.ByScatters().at(3).TotalValue, 2.5);
    EXPECT_EQ(rates.ByScatters().at(3).Count, 1);
    EXPECT_DOUBLE_EQ(rates.ByScatters().at(4).TotalValue, 3.0);
    EXPECT_EQ(rates.Entries().at(0).Title, "3 (1, 50.0%)");
}

// Would catch expansions counted under another symbol or reel count, the symbols active at a chain's
// end read from a round the machine has handed out again, and tables lost across a save and a merge.
TEST(BookOfXStatisticsTest, CountsExpansionsChainsAndTheSymbolsActiveAtTheirEnd) {
    Book book;
    BookOfXSimulationData data;
    std::int64_t chainCoins = 0;
    const auto add = [&](const BookOfXRoundResult& round, std::int64_t freeSpins) {
        data.AddRoundResult(book.controller, round, freeSpins, freeSpins > 0);
        return round.WonCoins();
    };
    chainCoins += add(book.Trigger(1), 0);
    chainCoins += add(book.Round({"AEE", "AEE", "AEE", "AEE", "EEE"}, 1), 1);
    ASSERT_GT(chainCoins, 0);
    (void)add(book.Round({"EEE", "EEE", "EEE", "EEE", "EEE"}, 0), 0);

    const auto groups = data.GetAdditionalStatGroups();
    ASSERT_EQ(groups.size(), 3u);
    ASSERT_EQ(groups[0].Entries().size(), 1u);
    EXPECT_EQ(groups[0].Entries()[0].Title, "A");
    EXPECT_EQ(groups[0].Entries()[0].Value, "[4]: 1");
    ASSERT_EQ(groups[1].Entries().size(), 1u);
    BasicDoubleStatistics expected;
    expected.AddValue(static_cast<double>(chainCoins) / 100.0);
    EXPECT_EQ(groups[1].Entries()[0].Title, "3 (1, 100.0%)");
    EXPECT_EQ(groups[1].Entries()[0].Value, expected.ToString());
    ASSERT_EQ(groups[2].Entries().size(), 1u);
    EXPECT_EQ(groups[2].Entries()[0].Title, "1");
    EXPECT_EQ(groups[2].Entries()[0].Value, "1, 100.0%");

    nlohmann::json saved;
    data.SaveCounters(saved);
    BookOfXSimulationData loaded;
    loaded.LoadCounters(saved);
    data.Merge(loaded);
    const auto merged = data.GetAdditionalStatGroups();
    EXPECT_EQ(merged[0].Entries()[0].Value, "[4]: 2");
    EXPECT_EQ(merged[1].Entries()[0].Title, "3 (2, 100.0%)");
    EXPECT_EQ(merged[2].Entries()[0].Value, "2, 100.0%");
}
