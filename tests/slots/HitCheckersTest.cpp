// Hit evaluation: pay lines with wilds and wild lines, scatter lines, ways, clusters and scatters,
// on the worked examples, and the rule that evaluation leaves the screen untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "SlotTestSupport.h"
#include "slots/engine/HitCheckers.h"

using namespace game;
using namespace slotstest;

namespace {

// A: 0,0,50,100,200; B the same; W a WILD; L a WILD_LINE paying from 2; S a free-spins scatter.
class Hits : public ::testing::Test {
protected:
    std::unique_ptr<BaseSlotConfig> config = MakeConfig({
        {"A"},
        {"B"},
        {"C", "0,0,10"},
        {"W", "0", MT::WILD},
        {"L", "0,30,60,90,120", MT::WILD_LINE},
        {"S", "0,0,10", MT::SCATTER, PT::FREE_SPINS},
    });
    KVSlotLinesManager lines{config.get()};

    std::vector<KVSlotLinesHitResult> Normal(const std::vector<std::string>& reels, std::vector<std::int32_t> line) {
        lines.lines = {std::move(line)};
        grid = Grid(*config, reels);
        const auto before = grid;
        auto hits = NormalLineHitChecker(*config, &lines).GetLinesHitResults(grid);
        ExpectUnchanged(before);
        return hits;
    }
    void ExpectUnchanged(const SlotGrid& before) {
        ASSERT_EQ(before.size(), grid.size());
        for (std::size_t r = 0; r < grid.size(); ++r)
            for (std::size_t i = 0; i < grid[r].size(); ++i) EXPECT_EQ(before[r][i].Serial(), grid[r][i].Serial());
    }
    SlotGrid grid;
};

}  // namespace

TEST_F(Hits, PayLineChainsWithWildsAndWildLines) {
    struct Case {
        const char* label;
        std::vector<std::string> reels;  // row 0 is the line
        // (symbol, length, wilds, payout) per hit, in order
        std::vector<std::tuple<std::string, int, int, std::int64_t>> expected;
    };
    const Case cases[] = {
        {"W W A A B: A of 4 with 2 wilds, then L variant needs L", {"W", "W", "A", "A", "B"}, {{"A", 4, 2, 100}}},
        {"L L A A B: A of 4 and L of 2", {"L", "L", "A", "A", "B"}, {{"A", 4, 2, 100}, {"L", 2, 1, 30}}},
        {"five wilds pay nothing", {"W", "W", "W", "W", "W"}, {}},
        {"five wild lines: one L hit of 5", {"L", "L", "L", "L", "L"}, {{"L", 5, 4, 120}}},
        {"leading scatter ends every chain", {"S", "A", "A", "A", "A"}, {}},
        {"chain of 2 pays nothing", {"A", "A", "B", "B", "B"}, {}},
        {"C of 4 pays its last entry", {"C", "C", "W", "C", "A"}, {{"C", 4, 1, 10}}},
        {"wild then A then B", {"W", "A", "B", "A", "A"}, {}},
    };
    for (const auto& c : cases) {
        const auto hits = Normal(c.reels, {0, 0, 0, 0, 0});
        ASSERT_EQ(hits.size(), c.expected.size()) << c.label;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            const auto& [name, length, wilds, payout] = c.expected[i];
            EXPECT_EQ(hits[i].HitSymbol->symbolName, name) << c.label;
            EXPECT_EQ(hits[i].Length(), length) << c.label;
            EXPECT_EQ(hits[i].WildHits, wilds) << c.label;
            EXPECT_EQ(hits[i].HitWithWild, wilds > 0) << c.label;
            EXPECT_EQ(hits[i].PayoutValue, payout) << c.label;
            EXPECT_EQ(hits[i].LineIndex, 0);
            EXPECT_EQ(hits[i].HitPositions.size(), static_cast<std::size_t>(length));
        }
    }
}

// A screen and line wider than the checker's inline storage (16 reels) still chain over every reel,
// wild lines included, and a row beyond a reel still throws.
TEST_F(Hits, PayLinesWiderThanSixteenReels) {
    std::vector<std::string> reels(18, "A");
    reels[0] = reels[1] = "L";
    reels[17] = "B";
    const auto hits = Normal(reels, std::vector<std::int32_t>(18, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].HitSymbol->symbolName, "A");
    EXPECT_EQ(hits[0].Length(), 17);
    EXPECT_EQ(hits[0].WildHits, 2);
    EXPECT_EQ(hits[1].HitSymbol->symbolName, "L");
    EXPECT_EQ(hits[1].HitPositions.size(), 2u);
    std::vector<std::int32_t> beyond(18, 0);
    beyond[17] = 1;
    EXPECT_THROW(Normal(reels, beyond), std::out_of_range);
}

TEST_F(Hits, PayLinesFollowTheirRowsAndReportLineAndPositions) {
    lines.lines = {{0, 0, 0, 0, 0}, {2, 1, 0, 1, 2}};
    grid = Grid(*config, {"BBA", "BAB", "ABB", "BAB", "BBA"});
    const auto hits = NormalLineHitChecker(*config, &lines).GetLinesHitResults(grid);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].LineIndex, 1);
    EXPECT_EQ(hits[0].Line.data(), lines.lines[1].data());
    EXPECT_EQ(hits[0].Length(), 5);
    EXPECT_EQ(hits[0].HitPositions, (std::vector<SlotPosition>{{0, 2}, {1, 1}, {2, 0}, {3, 1}, {4, 2}}));

    lines.lines = {{0, 0, 5, 0, 0}};
    EXPECT_THROW(NormalLineHitChecker(*config, &lines).GetLinesHitResults(grid), std::out_of_range);
    lines.lines = {{0, 0, 0, 0, 0, 0}};
    EXPECT_THROW(NormalLineHitChecker(*config, &lines).GetLinesHitResults(grid), std::out_of_range);
    lines.lines = {{1, 1, 1}};  // shorter lines cover fewer reels
    EXPECT_EQ(NormalLineHitChecker(*config, &lines).GetLinesHitResults(grid).size(), 0u);
}

// A checker kept from screen to screen, as a machine keeps its own, follows its lines however they
// change between two evaluations (rows written in place, the manager's edits, a line added or
// deleted, the list assigned anew in the same storage), on a screen without wilds and on one with a
// wild, and still throws for a row written beyond its reel.
TEST_F(Hits, AKeptCheckerFollowsItsLinesChangedBetweenScreens) {
    using Found = std::vector<std::tuple<int, std::string, int>>;  // (line, symbol, length) per hit
    struct Step {
        const char* label;
        void (*change)(KVSlotLinesManager&);
        Found expected;
    };
    const Step steps[] = {
        {"first lines", [](KVSlotLinesManager& m) { m.lines = {{0, 0, 0, 0, 0}}; }, {{0, "A", 4}}},
        {"a row written in place", [](KVSlotLinesManager& m) { m.lines[0][4] = 1; }, {{0, "A", 5}}},
        {"a row edited by the manager", [](KVSlotLinesManager& m) { m.UpdateLineReel(0, 0, 1); }, {}},
        {"new lines of the same shape", [](KVSlotLinesManager& m) { m.lines = {{1, 1, 1, 1, 0}}; }, {{0, "B", 5}}},
        {"a line added", [](KVSlotLinesManager& m) { m.lines.push_back({0, 0, 0, 0, 0}); },
         {{0, "B", 5}, {1, "A", 4}}},
        {"a line deleted", [](KVSlotLinesManager& m) { m.DeleteLine(0); }, {{0, "A", 4}}},
    };
    // Rows top first: A A A A B over B B B B A; the second screen has a wild on the second reel's top.
    const SlotGrid screens[] = {Grid(*config, {"AB", "AB", "AB", "AB", "BA"}),
                                Grid(*config, {"AB", "WB", "AB", "AB", "BA"})};
    for (const auto& screen : screens) {
        lines.lines.clear();
        const NormalLineHitChecker checker(*config, &lines);
        for (const auto& step : steps) {
            step.change(lines);
            Found found;
            for (const auto& hit : checker.GetLinesHitResults(screen))
                found.emplace_back(hit.LineIndex, hit.HitSymbol->symbolName, hit.Length());
            EXPECT_EQ(found, step.expected) << step.label;
        }
        lines.lines[0][2] = 2;  // beyond the screen's two rows
        EXPECT_THROW(checker.GetLinesHitResults(screen), std::out_of_range);
    }
}

// Symbols chain by matching name whether or not a configuration numbered them: a copy made by hand
// (unnumbered) and an aliased symbol chain with the configured one, and a renamed symbol stops
// chaining once it is numbered again.
TEST_F(Hits, PayLinesMatchByMatchingNameWhateverTheSymbolsNumbers) {
    lines.lines = {{0, 0, 0, 0, 0}};
    const SlotSymbol& a = *config->GetSymbolByName("A");
    SlotSymbol copy = a;  // unnumbered
    ASSERT_NE(a.MatchKey(), 0u);
    ASSERT_EQ(copy.MatchKey(), 0u);
    auto aliased = MakeConfig({{"A2", "0,0,50,100,200", MT::LINE, PT::COINS, 1, "A"}});
    const SlotSymbol& alias = *aliased->GetSymbolByName("A2");
    EXPECT_EQ(alias.MatchKey(), a.MatchKey());
    EXPECT_TRUE(copy.Equals(&a));

    SlotSymbol other = a;
    other.symbolName = "Z";
    const auto chain = [&](std::vector<const SlotSymbol*> row) {
        SlotGrid screen;
        for (const auto* symbol : row) screen.push_back({SlotSymbolInstance(*symbol)});
        const auto hits = NormalLineHitChecker(*config, &lines).GetLinesHitResults(screen);
        return hits.empty() ? 0 : hits[0].Length();
    };
    EXPECT_EQ(chain({&a, &copy, &alias, &copy, &a}), 5);
    EXPECT_EQ(chain({&copy, &copy, &a, &alias, &other}), 4);
    EXPECT_EQ(chain({&alias, &a, &other, &a, &a}), 0);  // a chain of 2 pays nothing
    // Numbered by its new name, the renamed symbol still differs from A.
    other.NumberForMatching();
    EXPECT_NE(other.MatchKey(), 0u);
    EXPECT_NE(other.MatchKey(), a.MatchKey());
    EXPECT_EQ(chain({&a, &a, &a, &other, &a}), 3);
    // Renamed back and numbered again, it chains as an A.
    other.symbolName = "A";
    other.NumberForMatching();
    EXPECT_EQ(other.MatchKey(), a.MatchKey());
    EXPECT_EQ(chain({&a, &a, &a, &other, &a}), 5);
}

// On a screen without wilds a scatter starts no chain, and a chain shorter than the first paying
// length pays nothing, also after the payouts are parsed anew with a shorter one.
TEST_F(Hits, PayLinesWithoutWildsFollowTheParsedPayouts) {
    EXPECT_TRUE(Normal({"S", "A", "A", "A", "A"}, {0, 0, 0, 0, 0}).empty());
    EXPECT_TRUE(Normal({"C", "C", "A", "A", "A"}, {0, 0, 0, 0, 0}).empty());
    SlotSymbol& c = *config->symbols[2];  // C
    c.payouts = "0,7,10";
    c.RegeneratePayoutList();
    const auto hits = Normal({"C", "C", "A", "A", "A"}, {0, 0, 0, 0, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Length(), 2);
    EXPECT_EQ(hits[0].PayoutValue, 7);
    c.payouts = "0,x";
    EXPECT_THROW(c.RegeneratePayoutList(), std::invalid_argument);
    EXPECT_THROW(Normal({"C", "C", "A", "A", "A"}, {0, 0, 0, 0, 0}), std::invalid_argument);
}

namespace {

// A and B pay from a chain of 2, so every chain length shows; C from 3.
std::unique_ptr<BaseSlotConfig> ShortChainConfig() {
    return MakeConfig({{"A", "0,5,10,20,40,80"}, {"B", "0,5,10,20,40,80"}, {"C", "0,0,50"}});
}

}  // namespace

// Screens without wilds of every width and height, with reels of one height and of several: each
// line's chain is the run of its first cell from the left, reported in line order; lines of another
// length than the screen's width, and empty ones, keep their place among the others.
TEST_F(Hits, PayLinesOnScreensWithoutWildsOfEveryShape) {
    const auto shortChains = ShortChainConfig();
    struct Case {
        const char* label;
        std::vector<std::string> reels;
        std::vector<std::vector<std::int32_t>> lines;
        std::vector<std::tuple<int, std::string, int>> expected;  // (line index, symbol, length)
    };
    const Case cases[] = {
        {"3x3",
         {"ABC", "ABA", "AAB"},
         {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}, {1, 1, 0}, {2, 1, 0}},
         {{0, "A", 3}, {1, "B", 2}, {4, "B", 2}}},
        {"4x4", {"ABAB", "AABB", "ABAB", "AAAB"}, {{0, 0, 0, 0}, {1, 2, 1, 3}, {2, 1, 0, 3}},
         {{0, "A", 4}, {1, "B", 4}, {2, "A", 3}}},
        {"5x3, a break in the middle ends the chain", {"ABC", "ABC", "BAC", "AAC", "AAC"},
         {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}}, {{0, "A", 2}, {1, "A", 5}}},
        {"6x4", {"ABCC", "ABCC", "ABCC", "ABCC", "ABCC", "BBCC"},
         {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {2, 3, 2, 3, 2, 3}}, {{0, "A", 5}, {1, "B", 6}, {2, "C", 6}}},
        {"7x1", {"A", "A", "A", "A", "A", "A", "B"}, {{0, 0, 0, 0, 0, 0, 0}}, {{0, "A", 6}}},
        {"5x5", {"ABCAB", "ABCAB", "ABCAB", "ABCAB", "ABCAB"}, {{4, 4, 4, 4, 4}, {0, 3, 0, 3, 0}},
         {{0, "B", 5}, {1, "A", 5}}},
        {"3 rows, then 4, 2 and 5", {"ABA", "ABBA", "AB", "ABABA", "ABA"}, {{0, 3, 0, 4, 0}, {1, 1, 1, 1, 1}},
         {{0, "A", 5}, {1, "B", 5}}},
        {"4 rows, then 3", {"ABAB", "ABA", "ABA"}, {{3, 1, 1}, {2, 2, 0}}, {{0, "B", 3}, {1, "A", 3}}},
        {"lines shorter than the screen and empty ones", {"ABC", "ABA", "AAB"},
         {{0, 0}, {}, {1, 1, 1}, {0}, {0, 0, 0}}, {{0, "A", 2}, {2, "B", 2}, {4, "A", 3}}},
    };
    for (const auto& c : cases) {
        lines.lines = c.lines;
        grid = Grid(*shortChains, c.reels);
        const auto hits = NormalLineHitChecker(*shortChains, &lines).GetLinesHitResults(grid);
        std::vector<std::tuple<int, std::string, int>> found;
        for (const auto& hit : hits) {
            found.emplace_back(hit.LineIndex, hit.HitSymbol->symbolName, hit.Length());
            EXPECT_EQ(hit.HitPositions.size(), static_cast<std::size_t>(hit.Length())) << c.label;
            EXPECT_EQ(hit.Line.data(), lines.lines[static_cast<std::size_t>(hit.LineIndex)].data()) << c.label;
        }
        EXPECT_EQ(found, c.expected) << c.label;
    }
}

// However many reels and rows, a line with a row beyond its reel (its own reel's height, not the
// tallest), a negative row or more entries than the screen has reels throws std::out_of_range, also
// after lines that hit.
TEST_F(Hits, PayLinesOffTheScreenThrowOnEveryShape) {
    const auto shortChains = ShortChainConfig();
    struct Case {
        const char* label;
        std::vector<std::string> reels;
        std::vector<std::vector<std::int32_t>> lines;
    };
    const Case cases[] = {
        {"3x3, a later line", {"AAA", "AAA", "AAA"}, {{0, 0, 0}, {1, 1, 1}, {0, 3, 0}}},
        {"3x3, a negative row", {"AAA", "AAA", "AAA"}, {{0, 0, 0}, {0, -1, 0}}},
        {"3x3, a longer line", {"AAA", "AAA", "AAA"}, {{0, 0, 0}, {0, 0, 0, 0}}},
        {"4x4, the last reel", {"AAAA", "AAAA", "AAAA", "AAAA"}, {{0, 0, 0, 0}, {0, 0, 0, 4}}},
        {"5x3, the first reel", {"AAA", "AAA", "AAA", "AAA", "AAA"}, {{0, 0, 0, 0, 0}, {3, 0, 0, 0, 0}}},
        {"6x3", {"AAA", "AAA", "AAA", "AAA", "AAA", "AAA"}, {{0, 0, 0, 0, 0, 0}, {0, 0, 9, 0, 0, 0}}},
        {"a short reel among taller ones", {"AAA", "AA", "AAA"}, {{0, 0, 0}, {2, 2, 2}}},
        {"7x1", {"A", "A", "A", "A", "A", "A", "A"}, {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1}}},
    };
    for (const auto& c : cases) {
        lines.lines = c.lines;
        grid = Grid(*shortChains, c.reels);
        EXPECT_THROW(NormalLineHitChecker(*shortChains, &lines).GetLinesHitResults(grid), std::out_of_range) << c.label;
    }
}

namespace {

// A line hit as the tests compare it: line, symbol, length, wilds, payout and cells.
using LineHit = std::tuple<int, std::string, int, int, std::int64_t, std::vector<SlotPosition>>;

std::vector<LineHit> DescribeLineHits(const std::vector<KVSlotLinesHitResult>& hits) {
    std::vector<LineHit> described;
    for (const auto& hit : hits)
        described.emplace_back(hit.LineIndex, hit.HitSymbol->symbolName, hit.Length(), hit.WildHits, hit.PayoutValue,
                               std::vector<SlotPosition>(hit.HitPositions.begin(), hit.HitPositions.end()));
    return described;
}

}  // namespace

// Catches the evaluation of all lines of a screen at once missing or misordering a hit: a table of
// 5 x 3 screens whose lines take it (a wild on the first reel with a different symbol after it on
// each line, a wild in the middle of a chain, all wilds with a wild line behind them, a scatter or an
// empty cell on a line, a chain one short of its symbol's first paying length, two hits on one line
// through a wild line), each hit's line, symbol, length and wilds in line order.
TEST_F(Hits, PayLinesOfAScreenAtOnceFindEveryHitInLineOrder) {
    // A pays from a chain of 2, B only from 5, C from 3.
    auto shortChains = MakeConfig({{"A", "0,5,10,20,40"}, {"B", "0,0,0,0,40"}, {"C", "0,0,50"}, {"W", "0", MT::WILD}});
    using Found = std::vector<std::tuple<int, std::string, int, int>>;  // (line, symbol, length, wilds)
    struct Case {
        const char* label;
        const BaseSlotConfig* config;
        std::vector<std::string> reels;  // top first
        Found expected;
    };
    const Case cases[] = {
        {"a wild first, then another symbol on each line",
         config.get(),
         {"WBW", "ABC", "ACC", "ABS", "BBB"},
         {{1, "A", 4, 1}, {2, "C", 3, 1}}},
        {"wilds in the middle, an empty cell ending a chain",
         config.get(),
         {"ABC", "WBA", "AWC", "ABW", "C.C"},
         {{0, "B", 4, 1}, {1, "A", 4, 1}}},
        {"all wilds", config.get(), {"WWW", "WWW", "WWW", "WWW", "WWW"}, {}},
        {"all wilds but a wild line on the last reel",
         config.get(),
         {"WWW", "WWW", "WWW", "WWW", "WLW"},
         {{0, "L", 5, 4}}},
        {"a scatter first on a line, without wilds", config.get(), {"ASA", "AAA", "SAA", "AAA", "ABA"},
         {{2, "A", 5, 0}, {3, "A", 5, 0}}},
        {"a scatter after a leading wild", config.get(), {"WAA", "SAA", "AAA", "AAA", "AAA"},
         {{0, "A", 5, 0}, {2, "A", 5, 0}, {3, "A", 5, 1}, {4, "A", 5, 0}}},
        {"chains at their first paying length, without wilds",
         shortChains.get(),
         {"ABC", "ACC", "CBC", "BBB", "BAA"},
         {{1, "A", 2, 0}, {2, "C", 3, 0}, {4, "C", 3, 0}}},
        {"chains at and below their first paying length",
         shortChains.get(),
         {"ABC", "AWC", "CBC", "BBB", "BAA"},
         {{1, "A", 2, 0}, {2, "C", 3, 0}, {3, "A", 2, 1}, {4, "C", 3, 1}}},
        {"two hits on a line through a wild line",
         config.get(),
         {"LAB", "LAB", "AAB", "AWB", "BCB"},
         {{0, "A", 4, 1}, {1, "A", 4, 2}, {1, "L", 2, 1}, {2, "B", 5, 0}}},
    };
    // Five lines twice over: a machine of ten lines or more evaluates them at once.
    const std::vector<std::vector<std::int32_t>> five = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
    lines.lines = five;
    for (const auto& line : five) lines.lines.push_back(line);
    for (const auto& c : cases) {
        Found expected = c.expected;
        for (const auto& [line, symbol, length, wilds] : c.expected) expected.emplace_back(line + 5, symbol, length, wilds);
        Found found;
        for (const auto& hit : NormalLineHitChecker(*c.config, &lines).GetLinesHitResults(Grid(*c.config, c.reels)))
            found.emplace_back(hit.LineIndex, hit.HitSymbol->symbolName, hit.Length(), hit.WildHits);
        EXPECT_EQ(found, expected) << c.label;
    }
}

// Catches the evaluation of all lines at once disagreeing with the walk line by line (which a checker
// of more than 64 lines takes): random screens of 3 to 6 reels, of one height and of several, rich in
// wilds, wild lines, scatters and empty cells, under random lines, give the same hits in the same
// order, cells and payouts included.
TEST_F(Hits, PayLinesOfAScreenAtOnceMatchTheWalkLineByLine) {
    std::mt19937 random(12345);
    const char* const mixes[] = {"AABBCWLS.", "AWWWLBC", "ABCABCABCW"};
    const std::vector<std::size_t> shapes[] = {{3, 3, 3}, {4, 4, 4, 4}, {3, 3, 3, 3, 3}, {3, 4, 5, 4, 3}, {3, 3, 3, 3, 3, 3}};
    KVSlotLinesManager walked{config.get()};
    for (const auto& heights : shapes) {
        lines.lines.clear();
        for (int line = 0; line < 40; ++line) {
            std::vector<std::int32_t> entries;
            for (const std::size_t rows : heights) entries.push_back(static_cast<std::int32_t>(random() % rows));
            lines.lines.push_back(entries);
        }
        walked.lines = lines.lines;
        while (walked.lines.size() <= NormalLineHitChecker::CompiledLines::kMaxSetLines)
            walked.lines.push_back(lines.lines.front());
        const NormalLineHitChecker atOnce(*config, &lines), lineByLine(*config, &walked);
        for (int screen = 0; screen < 600; ++screen) {
            const std::string mix = mixes[screen % 3];
            std::vector<std::string> cells;
            for (const std::size_t rows : heights) {
                auto& reel = cells.emplace_back();
                for (std::size_t row = 0; row < rows; ++row) reel += mix[random() % mix.size()];
            }
            const auto grid = Grid(*config, cells);
            auto expected = DescribeLineHits(lineByLine.GetLinesHitResults(grid));
            std::erase_if(expected, [&](const LineHit& hit) {
                return static_cast<std::size_t>(std::get<0>(hit)) >= lines.lines.size();
            });
            ASSERT_EQ(DescribeLineHits(atOnce.GetLinesHitResults(grid)), expected) << Names(grid);
        }
    }
}

TEST_F(Hits, ScatterLinesCountEqualSymbolsAnywhereOnTheLineWithoutWilds) {
    lines.lines = {{0, 0, 0, 0, 0}};
    grid = Grid(*config, {"A", "B", "A", "W", "A"});
    const auto before = grid;
    const auto hits = ScatterLineHitChecker(*config, &lines).GetLinesHitResults(grid);
    ExpectUnchanged(before);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].HitSymbol->symbolName, "A");
    EXPECT_EQ(hits[0].Length(), 3);
    EXPECT_EQ(hits[0].WildHits, 0);
    EXPECT_EQ(hits[0].HitPositions, (std::vector<SlotPosition>{{0, 0}, {2, 0}, {4, 0}}));

    lines.lines = {{0, 0, 0, 0}};
    EXPECT_THROW(ScatterLineHitChecker(*config, &lines).GetLinesHitResults(grid), std::out_of_range);
    lines.lines = {{0, 0, 7, 0, 0}};  // a row beyond the reel gives nothing for that reel
    EXPECT_EQ(ScatterLineHitChecker(*config, &lines).GetLinesHitResults(grid).size(), 0u);
}

TEST_F(Hits, WaysMultiplyByTheNumberOfWays) {
    auto smallPays = MakeConfig({{"A", "0,5"}, {"B", "0,7"}, {"C"}, {"W", "0", MT::WILD}});
    grid = Grid(*smallPays, {"ABA", "WAC", "CCC"});
    const auto before = grid;
    const auto hits = MultiwaysLineHitChecker(*smallPays, nullptr).GetLinesHitResults(grid);
    ExpectUnchanged(before);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].HitSymbol->symbolName, "A");
    EXPECT_EQ(hits[0].Length(), 2);
    EXPECT_EQ(hits[0].PayoutValue, 5 * 4);
    EXPECT_EQ(hits[0].LineIndex, -1);
    EXPECT_TRUE(hits[0].Line.empty());
    EXPECT_EQ(hits[0].WildHits, 1);
    EXPECT_EQ(hits[0].HitPositions, (std::vector<SlotPosition>{{0, 0}, {0, 2}, {1, 0}, {1, 1}}));
    EXPECT_EQ(hits[1].HitSymbol->symbolName, "B");
    EXPECT_EQ(hits[1].PayoutValue, 7);

    // A wild on the first reel starts nothing; wild lines neither start nor continue.
    grid = Grid(*config, {"WWW", "AAA", "AAA"});
    EXPECT_TRUE(MultiwaysLineHitChecker(*config, nullptr).GetLinesHitResults(grid).empty());
    grid = Grid(*config, {"ALB", "WAB", "ABL"});
    const auto mixed = MultiwaysLineHitChecker(*config, nullptr).GetLinesHitResults(grid);
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].PayoutValue, 50 * 2);  // A: 1 × 2 × 1 on three reels
    EXPECT_EQ(mixed[1].PayoutValue, 50 * 2);  // B: 1 × 2 (W, B) × 1
}

TEST_F(Hits, WaysRowsCountTheHeightOfTallSymbolsAbove) {
    auto tall = MakeConfig({{"A", "0,5"}, {"T", "0", MT::LINE, PT::COINS, 2}}, {3, 3});
    grid = Grid(*tall, {"A", "TA"});
    const auto hits = MultiwaysLineHitChecker(*tall, nullptr).GetLinesHitResults(grid);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].HitPositions, (std::vector<SlotPosition>{{0, 0}, {1, 2}}));
}

TEST_F(Hits, ClustersShareWildsAndSplitSeparateGroups) {
    auto clusters = MakeConfig({{"A", "0,0,40"}, {"B", "0,0,60"}, {"C"}, {"W", "0", MT::WILD}}, {3, 3, 3});
    grid = Grid(*clusters, {"AAC", "WCC", "BBC"});
    const auto before = grid;
    const auto hits = ClusterLineHitChecker(*clusters, nullptr).GetLinesHitResults(grid);
    ExpectUnchanged(before);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].HitSymbol->symbolName, "A");
    EXPECT_EQ(hits[0].Length(), 3);
    EXPECT_EQ(hits[0].WildHits, 1);
    // Depth first: left, right, above, below from each collected cell.
    EXPECT_EQ(hits[0].HitPositions, (std::vector<SlotPosition>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(hits[1].HitSymbol->symbolName, "C");
    EXPECT_EQ(hits[1].Length(), 5);
    EXPECT_EQ(hits[2].HitSymbol->symbolName, "B");
    EXPECT_EQ(hits[2].Length(), 3);
    EXPECT_EQ(hits[2].WildHits, 1);  // the wild belongs to both A and B

    grid = Grid(*clusters, {"AAA", "CCC", "AAA"});
    const auto split = ClusterLineHitChecker(*clusters, nullptr).GetLinesHitResults(grid);
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[0].HitSymbol->symbolName, "A");
    EXPECT_EQ(split[2].HitSymbol->symbolName, "A");
}

namespace {

// Each hit's symbol, length, wilds, payout and cells, in order.
std::string DescribeClusters(const std::vector<KVSlotLinesHitResult>& hits) {
    std::string text;
    for (const auto& hit : hits) {
        text += hit.HitSymbol->symbolName + std::to_string(hit.Length()) + "w" + std::to_string(hit.WildHits) + "p" +
                std::to_string(hit.PayoutValue);
        for (const auto& [reel, row] : hit.HitPositions) text += "." + std::to_string(reel) + std::to_string(row);
        text += " ";
    }
    return text;
}

std::vector<KVSlotLinesHitResult> ClustersAfterCascade(const ClusterLineHitChecker& checker, const SlotGrid& screen) {
    std::vector<KVSlotLinesHitResult> hits;
    HitSink<KVSlotLinesHitResult> sink(hits);
    checker.FindLineHitsAfterCascade(screen, sink);
    return hits;
}

}  // namespace

// Catches a search over flat numbered cells, or over bit boards of a screen of equal reels, that
// finds other than what the search over symbols finds (the same hits in the same order, the same
// cells in the same order, the same wilds): screens of unnumbered copies of the same symbols take the
// search over symbols. Ragged reels, equal reels (5 × 5, and 8 × 8 filling a board's 64 cells), empty
// cells, wilds and scatters.
TEST_F(Hits, ClustersOfNumberedSymbolsMatchTheSearchOverSymbols) {
    const std::vector<std::vector<std::int32_t>> shapes{{4, 2, 5, 3, 4}, {5, 5, 5, 5, 5}, {8, 8, 8, 8, 8, 8, 8, 8}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(::testing::Message() << shape.size() << " reels of " << shape.front() << " rows first");
        auto clusters = MakeConfig(
            {{"A", "0,0,40"}, {"B", "0,0,0,60"}, {"C", "0,10"}, {"W", "0", MT::WILD}, {"S", "0", MT::SCATTER}}, shape);
        std::vector<SlotSymbol> copies;
        copies.reserve(clusters->Symbols().size());
        for (const auto& symbol : clusters->Symbols()) copies.push_back(*symbol);
        ASSERT_EQ(copies.front().MatchKey(), 0u);
        const ClusterLineHitChecker checker(*clusters, nullptr);
        const auto describe = DescribeClusters;
        std::uint64_t state = 7;
        int found = 0;
        for (int screen = 0; screen < 300; ++screen) {
            SlotGrid numbered, unnumbered;
            for (const std::int32_t rows : clusters->ReelsSizes()) {
                numbered.emplace_back();
                unnumbered.emplace_back();
                for (std::int32_t row = 0; row < rows; ++row) {
                    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                    const auto pick = (state >> 33) % 12;  // A, B and C most often, a wild, a scatter, an empty cell
                    const std::size_t index = pick < 9 ? pick / 3 : pick - 6;
                    if (index >= copies.size()) {
                        numbered.back().emplace_back();
                        unnumbered.back().emplace_back();
                        continue;
                    }
                    numbered.back().emplace_back(*clusters->Symbols()[index]);
                    unnumbered.back().emplace_back(copies[index]);
                }
            }
            const auto expected = describe(checker.GetLinesHitResults(unnumbered));
            ASSERT_EQ(describe(checker.GetLinesHitResults(numbered)), expected) << "screen " << screen;
            found += !expected.empty();
        }
        EXPECT_GT(found, 100);
    }
}

// Catches a search after a cascade that misses or misorders a cluster against the whole search of the
// same screen: a cluster that the cascade reaches only through a wild beside a cell that fell (A pays
// at 3 cells only, so losing that cell makes it pay), a hit kept in place that pays again, and random
// screens cascaded as a session does (the hits' cells destroyed, or one hit kept, the reels fallen and
// refilled), the checker searching each after its last; a cell left empty on a reel where nothing paid,
// filled by the next refill, that completes a cluster there.
TEST_F(Hits, ClustersAfterACascadeMatchTheWholeSearch) {
    auto clusters = MakeConfig({{"A", "0,0,40,0"}, {"B", "0,0,60"}, {"C", "0,0,0,20"}, {"D", "0"}, {"W", "0", MT::WILD},
                                {"S", "0", MT::SCATTER}},
                               {5, 5, 5, 5});
    struct Case {
        const char* label;
        std::vector<std::string> before, after;  // reels, top first
    };
    const Case cases[] = {
        {"the cascade reaches the cluster through a wild only",
         {"DABBB", "CWDCD", "DACDC", "CADCD"},
         {"CDCDA", "CWDCD", "DACDC", "CADCD"}},
        {"a hit kept in place", {"DABBB", "CWDCD", "DACDC", "CADCD"}, {"DABBB", "CWDCD", "DACDC", "CADCD"}},
        {"an empty cell filled where nothing paid",
         {"DABBB", "CWDCD", ".DCDC", "BBDCD"},
         {"CDCDA", "CWDCD", "BDCDC", "BBDCD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ClusterLineHitChecker checker(*clusters, nullptr);
        ASSERT_FALSE(checker.GetLinesHitResults(Grid(*clusters, c.before)).empty());
        const auto after = Grid(*clusters, c.after);
        const auto expected = DescribeClusters(ClusterLineHitChecker(*clusters, nullptr).GetLinesHitResults(after));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(DescribeClusters(ClustersAfterCascade(checker, after)), expected);
    }

    const ClusterLineHitChecker checker(*clusters, nullptr), whole(*clusters, nullptr);
    std::uint64_t state = 11;
    const auto draw = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto pick = (state >> 33) % 14;  // A, B, C and D most often, a wild, a scatter
        return clusters->Symbols()[pick < 12 ? pick / 3 : pick - 8];
    };
    int cascades = 0;
    for (int round = 0; round < 200; ++round) {
        SlotGrid screen(4);
        for (auto& reel : screen)
            for (int row = 0; row < 5; ++row) reel.emplace_back(*draw());
        auto hits = checker.GetLinesHitResults(screen);
        for (int pass = 0; pass < 8 && !hits.empty(); ++pass, ++cascades) {
            // Every hit destroyed, or all but the first of a round now and then.
            const std::size_t kept = (state >> 40) % 4 == 0 ? 1 : 0;
            for (std::size_t h = kept; h < hits.size(); ++h)
                for (const auto& [reel, row] : hits[h].HitPositions)
                    screen[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = SlotSymbolInstance();
            for (auto& reel : screen) {
                std::vector<SlotSymbolInstance> stay;
                for (const auto& cell : reel)
                    if (cell.Symbol() != nullptr) stay.push_back(cell);
                std::size_t row = 0;
                for (; row + stay.size() < reel.size(); ++row) reel[row] = SlotSymbolInstance(*draw());
                for (const auto& cell : stay) reel[row++] = cell;
            }
            const auto expected = DescribeClusters(whole.GetLinesHitResults(screen));
            hits = ClustersAfterCascade(checker, screen);
            ASSERT_EQ(DescribeClusters(hits), expected) << "round " << round << ", pass " << pass;
            if (kept == 1) break;  // a kept hit would pay on every pass
        }
    }
    EXPECT_GT(cascades, 100);
}

TEST_F(Hits, ClustersTreatMissingCellsAsEmpty) {
    auto clusters = MakeConfig({{"A", "0,0,40"}}, {3, 1, 3});
    grid = Grid(*clusters, {"AAA", "A", "A.A"});
    const auto hits = ClusterLineHitChecker(*clusters, nullptr).GetLinesHitResults(grid);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Length(), 5);
}

// Catches a count of the configuration's scatters by their numbers that passes over an unnumbered
// copy of a scatter on the screen (matched by name only), or takes it for another scatter.
TEST_F(Hits, ScattersCountUnnumberedCopiesByName) {
    auto config = MakeConfig({{"A"},
                              {"S", "0,0,10", MT::SCATTER, PT::FREE_SPINS},
                              {"T", "0,0,25", MT::SCATTER, PT::COINS}});
    grid = Grid(*config, {"SAA", "AAA", "AAT", "AAA", "AAA"});
    const SlotSymbol copy = *config->GetSymbolByName("S");
    ASSERT_EQ(copy.MatchKey(), 0u);
    grid[1][1] = SlotSymbolInstance(copy);
    grid[4][2] = SlotSymbolInstance(copy);
    const auto hits = NormalLineHitChecker(*config, &lines).GetScatterHitResults(grid);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Symbol->symbolName, "S");
    EXPECT_EQ(hits[0].HitSymbols.size(), 3u);
}

TEST_F(Hits, ScattersCountAnywhereAndAliasedScattersEachHit) {
    auto twin = MakeConfig({{"A"},
                            {"S", "0,0,10", MT::SCATTER, PT::FREE_SPINS},
                            {"T", "0,0,25", MT::SCATTER, PT::COINS, 1, "S"}});
    grid = Grid(*twin, {"SAA", "AAA", "ATA", "AAA", "AAS"});
    const auto hits = NormalLineHitChecker(*twin, &lines).GetScatterHitResults(grid);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Symbol->symbolName, "S");
    EXPECT_EQ(hits[0].HitSymbols.size(), 3u);
    EXPECT_EQ(hits[0].PayoutValue(), 10);
    EXPECT_EQ(hits[1].Symbol->symbolName, "T");
    EXPECT_EQ(hits[1].HitSymbols[0].Serial(), hits[0].HitSymbols[0].Serial());

    grid = Grid(*twin, {"SAA", "AAA", "AAA", "AAA", "AAS"});
    EXPECT_TRUE(NormalLineHitChecker(*twin, &lines).GetScatterHitResults(grid).empty());

    // A scatter added to the list after the configuration was initialized is still searched.
    auto late = std::make_shared<SlotSymbol>("U", "5", "");
    late->matchType = MT::SCATTER;
    twin->symbols.push_back(late);
    grid[2][1] = SlotSymbolInstance(*late);
    const auto withLate = NormalLineHitChecker(*twin, &lines).GetScatterHitResults(grid);
    ASSERT_EQ(withLate.size(), 1u);
    EXPECT_EQ(withLate[0].Symbol, late.get());
}
