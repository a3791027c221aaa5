// ZevaReRivadavad's rules: the books of a paid round that wins free spins set the bonus level, which
// opens rows for the chain (3: rows 1 to 3, 4: also row 4, 5: every row) and holds through
// retriggers; books in closed rows become the blank symbol, keep their instance and do not count;
// line hits through a closed row are dropped and expansions count open rows only; a bought screen
// holds tier + 3 books, all in rows 1 to 3; and files the machine cannot play are refused at load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../../common/MachineRulesFixture.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSimulatedMachine.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSlotController.h"

using namespace game;

namespace {

// Five reels of five rows: B the book, A 20 % for three reels, E pays nothing, N the blank; four lines:
// the middle row, the top row, the bottom row, and one through row 4 only.
const char* const TinyZeva = R"({
  "slotData": {"id": 91, "name": "Tiny Zeva", "scene": "TinyZeva"},
  "reelsSizes": [5, 5, 5, 5, 5],
  "symbols": [
    {"symbolName": "B", "payouts": "0,0,0,0,0", "matchType": "WILD_LINE"},
    {"symbolName": "A", "payouts": "0,0,20,20,20"},
    {"symbolName": "E", "payouts": "0,0,0,0,0"},
    {"symbolName": "N", "payouts": "0,0,0,0,0"}
  ],
  "bonusGamePurchaseAvailable": true,
  "bonusGamePurchasePackages": [{"tier": "TIER_1", "betMultiplier": 50}, {"tier": "TIER_2", "betMultiplier": 80},
                                {"tier": "TIER_3", "betMultiplier": 120}],
  "lines": [[2,2,2,2,2],[0,0,0,0,0],[4,4,4,4,4],[3,4,4,4,3]],
  "hitChecker": "NormalLineHitChecker",
  "symbolsProviders": {
    "base": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "E", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "N", "weightPerReel": [0, 0, 0, 0, 0]}]},
    "freeSpins": {"symbolDrawWeights": [{"symbolName": "A", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "B", "weightPerReel": [0, 0, 0, 0, 0]}, {"symbolName": "E", "weightPerReel": [1, 1, 1, 1, 1]}, {"symbolName": "N", "weightPerReel": [0, 0, 0, 0, 0]}]}
  },
  "machine": {
    "bonusGameType": "ADDITIONAL_SYMBOL_EVERY_BONUS_HIT",
    "scatterBookSymbolFreeSpinPayouts": [0, 0, 0, 10],
    "bonusDrawWeights": [{"name": "A", "weight": 1}],
    "tier1BonusGameLines": 1, "tier2BonusGameLines": 3, "tier3BonusGameLines": 4,
    "blankSymbol": "N"
  }
})";

class Controller final : public ZevaReRivadavadSlotController {
public:
    using ZevaReRivadavadSlotController::BonusGameSymbolsDraw;
    using ZevaReRivadavadSlotController::PlayRound;
    using ZevaReRivadavadSlotController::ZevaReRivadavadSlotController;
};

struct Zeva : machinerules::ScriptedMachine<ZevaReRivadavadConfiguration, BookOfXRoundResult> {
    explicit Zeva(const nlohmann::json& file = nlohmann::json::parse(TinyZeva)) : ScriptedMachine(file) {}
    const BookOfXRoundResult& Round(const std::vector<std::string>& screen, std::int64_t freeSpins) {
        if (freeSpins == 0)
            base.screenQueue.push_back(screen);
        else
            free.screenQueue.push_back(screen);
        kept = controller.PlayRound(100, 100, freeSpins, nullptr);
        return dynamic_cast<const BookOfXRoundResult&>(*kept);
    }
    slotstest::ScriptedSymbolsProvider free{*machine.config};
    Controller controller{Services(), &free, random};
    std::shared_ptr<const BaseSlotRoundResult> kept;
};

std::string Rows(std::span<const std::int32_t> rows) {
    std::string text;
    for (const auto row : rows) text += std::to_string(row);
    return text;
}

}  // namespace

// Would catch the level counted from blanked books, taken from a retrigger, or mapped to the wrong
// rows; a line through a closed row paying; an expansion counting a closed row; or a blanked book
// given a new instance.
TEST(ZevaReRivadavadRulesTest, TheBooksOfThePaidRoundOpenTheRowsOfTheChain) {
    struct Case {
        const char* what;
        std::vector<std::string> trigger;  // the paid round
        std::int32_t level;
        std::string closed;                // in the free spins
        std::size_t lines;
        std::vector<std::string> freeSpin;
        std::size_t freeSpinLineHits;
        std::string expandedReels;  // of A, empty for none
    };
    const std::vector<Case> cases{
        {"3 books in the middle rows", {"EBEEE", "EEBEE", "EEEBE", "EEEEE", "EEEEE"}, 3, "04", 1,
         {"EEAEE", "EEAEE", "AEAEE", "EEEEE", "AEEEE"}, 1, "012"},
        {"4 books, a fifth in row 0 blanked", {"BBEEE", "EEBEE", "EEEBE", "EBEEE", "EEEEE"}, 4, "0", 3,
         {"AAAAA", "AEEEA", "AEEEA", "AEEEA", "AEEEA"}, 2, "01234"},
        {"5 books", {"EBEEE", "EEBEE", "EEEBE", "EBEEE", "EEBEE"}, 5, "", 4,
         {"AAAAA", "AEEEA", "AEEEA", "AEEEA", "AEEEA"}, 3, "01234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Zeva zeva;
        zeva.script->QueueInt(1);
        const auto& paid = zeva.Round(c.trigger, 0);
        EXPECT_EQ(zeva.controller.CurrentBonusGameLevel(), c.level);
        EXPECT_EQ(paid.WonFreeSpins(), 10);
        EXPECT_EQ(Rows(paid.BonusGameResult()->ForbiddenLinesIndexes()), "04") << "the paid round plays rows 1 to 3";
        if (c.trigger[0][0] == 'B') {
            EXPECT_EQ(paid.FirstDraw[0][0].Symbol()->symbolName, "N");
            EXPECT_EQ(paid.ScatterHitResults.back().HitSymbols.size(), static_cast<std::size_t>(c.level));
        }
        const auto& round = zeva.Round(c.freeSpin, 10);
        const auto* bonus = round.BonusGameResult();
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(Rows(bonus->ForbiddenLinesIndexes()), c.closed);
        EXPECT_EQ(bonus->AvailableLines().size(), c.lines);
        EXPECT_EQ(round.LineHitResults.size(), c.freeSpinLineHits);
        for (const auto& hit : round.LineHitResults)
            for (const auto row : hit.Line) EXPECT_EQ(c.closed.find(static_cast<char>('0' + row)), std::string::npos);
        ASSERT_EQ(bonus->ExpandedSymbols().size(), 1u);
        std::string reels;
        for (const auto reel : bonus->ExpandedSymbols()[0].ReelsIndexes) reels += std::to_string(reel);
        EXPECT_EQ(reels, c.expandedReels);
        EXPECT_EQ(bonus->ExpandedSymbols()[0].WonCoins, 20 * static_cast<std::int64_t>(c.lines));
    }
}

// Would catch a retrigger changing the level, a row-4 book at level 4 blanked or a row-0 book counted,
// or a blanked book given a new instance id.
TEST(ZevaReRivadavadRulesTest, AtLevel4ARow4BookCountsAndARetriggerKeepsTheLevel) {
    Zeva zeva;
    zeva.script->QueueInt(1);
    (void)zeva.Round({"EBEEE", "EEBEE", "EEEBE", "EBEEE", "EEEEE"}, 0);
    ASSERT_EQ(zeva.controller.CurrentBonusGameLevel(), 4);
    zeva.free.screenQueue.push_back({"BEEEB", "EEEEB", "EEEEB", "EEEEE", "EEEEB"});
    const SlotGrid* none = nullptr;
    auto kept = zeva.controller.PlayRound(100, 100, 5, none);
    const auto& round = dynamic_cast<const BookOfXRoundResult&>(*kept);
    EXPECT_EQ(round.FirstDraw[0][0].Symbol()->symbolName, "N");
    EXPECT_EQ(round.FirstDraw[0][4].Symbol()->symbolName, "B");
    EXPECT_EQ(round.WonFreeSpins(), 10) << "four row-4 books retrigger";
    EXPECT_EQ(zeva.controller.CurrentBonusGameLevel(), 4) << "a retrigger keeps the level";

    Zeva paid;
    const std::vector<std::string> screen{"BEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE"};
    paid.base.screenQueue.push_back(screen);
    auto drawn = paid.controller.PlayRound(100, 100, 0, nullptr);
    const auto& top = drawn->FirstDraw[0][0];
    EXPECT_EQ(top.Symbol()->symbolName, "N");
    EXPECT_TRUE(drawn->ScatterHitResults.empty());
    SlotGrid given = machinerules::Screen(*paid.machine.config, screen);
    const std::string id = given[0][0].InstanceId();
    auto replayed = paid.controller.PlayRound(100, 100, 0, &given);
    EXPECT_EQ(replayed->FirstDraw[0][0].InstanceId(), id) << "the blank keeps the book's instance";
    EXPECT_EQ(replayed->FirstDraw[0][0].Symbol()->symbolName, "N");
}

// Would catch a bought screen with books in closed rows, another count than tier + 3, or a tier beyond
// the three accepted.
TEST(ZevaReRivadavadRulesTest, ABoughtScreenHoldsTierPlusThreeBooksInTheMiddleRows) {
    for (const auto tier : {BonusGameTier::TIER_1, BonusGameTier::TIER_2, BonusGameTier::TIER_3}) {
        Zeva zeva;
        zeva.base.screenQueue.push_back({"EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE"});
        for (int i = 0; i < static_cast<int>(tier) + 3; ++i) zeva.script->QueueInt(0);
        const auto screen = zeva.controller.BonusGameSymbolsDraw(tier);
        int books = 0;
        for (const auto& reel : screen)
            for (std::size_t row = 0; row < reel.size(); ++row)
                if (reel[row].Symbol()->symbolName == "B") {
                    ++books;
                    EXPECT_TRUE(row >= 1 && row <= 3) << "a book in row " << row;
                }
        EXPECT_EQ(books, static_cast<int>(tier) + 3);
        zeva.script->QueueInt(1);
        const auto round = zeva.controller.PlayRound(100, 100, 0, &screen);
        EXPECT_EQ(round->WonFreeSpins(), 10);
        EXPECT_EQ(zeva.controller.CurrentBonusGameLevel(), static_cast<int>(tier) + 3);
    }
    Zeva zeva;
    EXPECT_THROW(zeva.controller.BonusGameSymbolsDraw(static_cast<BonusGameTier>(3)), std::out_of_range);
}

// Would catch files the machine cannot play being accepted, or refused at another field.
TEST(ZevaReRivadavadConfigurationTest, RefusesFilesItCannotPlayAtTheirFields) {
    machinerules::ExpectRefusedAtTheirFields<ZevaReRivadavadConfiguration>(
        TinyZeva,
        {
            {"reelsSizes[0]", [](nlohmann::json& f) { f["reelsSizes"] = nlohmann::json::parse("[6, 6, 6, 6, 6]"); }},
            {"machine.blankSymbol", [](nlohmann::json& f) { f["machine"].erase("blankSymbol"); }},
            {"machine.blankSymbol", [](nlohmann::json& f) { f["machine"]["blankSymbol"] = "Z"; }},
            {"machine.scatterBookSymbolFreeSpinPayouts[2]",
             [](nlohmann::json& f) { f["machine"]["scatterBookSymbolFreeSpinPayouts"] = nlohmann::json::parse("[0, 0, 5, 10]"); }},
            {"machine.scatterBookSymbolFreeSpinPayouts",
             [](nlohmann::json& f) { f["machine"]["scatterBookSymbolFreeSpinPayouts"] = nlohmann::json::parse("[0, 0, 0, 10, 0]"); }},
            {"machine.bonusGameType", [](nlohmann::json& f) { f["machine"]["bonusGameType"] = "MULTIPLE_SYMBOLS_ON_FIRST_BONUS_HIT"; }},
            {"bonusGamePurchasePackages[0].tier", [](nlohmann::json& f) { f["bonusGamePurchasePackages"][0]["tier"] = "TIER_4"; }},
        });
}

// Would catch the shipped file refused or its machine failing its spins.
TEST(ZevaReRivadavadSimulatedMachineTest, TheShippedMachinePlaysItsSpins) {
    const platform::Resources resources(KV_DATA_DIR);
    auto machine = MakeZevaReRivadavadSimulatedMachine(resources, "slots/zevarerivadavad.json", 3);
    machinerules::PlaySpins(machine, 2000);
    EXPECT_GT(machine.data->Rounds, 2000);
}
