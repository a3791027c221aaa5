// The weighted symbol draw: scripted targets against the cumulative weights, the order of random
// calls, tall, one-per-reel and distinct-symbol rules, the table cache, strips and weight editing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "SlotTestSupport.h"
#include "slots/engine/SlotUtils.h"
#include "slots/engine/SymbolsProvider.h"

using namespace game;
using namespace slotstest;

namespace {

class Draw : public ::testing::Test {
protected:
    std::shared_ptr<platform::ScriptedRandomSource> script = std::make_shared<platform::ScriptedRandomSource>();
    platform::Random random{script};

    RandomSymbolsProvider Provider(const BaseSlotConfig& config, std::map<std::string, std::vector<std::int32_t>> weights) {
        RandomSymbolsProvider provider(&config, random);
        for (auto& [name, perReel] : weights) {
            SymbolDrawWeights entry(name, perReel.size(), true);
            entry.WeightPerReel = perReel;
            provider.symbolDrawWeights.push_back(entry);
        }
        return provider;
    }
    static std::string Names(const SlotGrid& grid) {
        std::string text;
        for (const auto& reel : grid) {
            if (!text.empty()) text += '|';
            for (const auto& instance : reel) text += instance.Symbol()->symbolName;
        }
        return text;
    }
    static std::string Names(const std::vector<KVSlotDrawnReel>& reels) {
        std::string text;
        for (const auto& reel : reels) {
            if (!text.empty()) text += '|';
            for (const auto& instance : reel) text += instance.Symbol()->symbolName;
        }
        return text;
    }
};

}  // namespace

TEST_F(Draw, ScriptedTargetsPickTheSymbolWhoseCumulativeWeightTheyReach) {
    auto config = MakeConfig({{"A"}, {"B"}, {"C"}}, {4});
    auto provider = Provider(*config, {{"A", {1}}, {"B", {3}}, {"C", {0}}});
    script->QueueInts({1, 2, 3, 4});
    EXPECT_EQ(Names(provider.DrawSymbols()), "ABBB");
    script->QueueInt(5);  // beyond the total of 4: the script refuses it
    EXPECT_THROW(provider.GetRandomSymbolForReel(0, 1), std::logic_error);
}

// A reel taller than the batch of targets drawn at once, and a table too heavy for the direct map,
// still take one scripted target per row, in row order, against the cumulative weights.
TEST_F(Draw, TallReelsAndHeavyTablesDrawOneTargetPerRowInOrder) {
    auto config = MakeConfig({{"A"}, {"B"}}, {20, 3});
    auto provider = Provider(*config, {{"A", {1, 5000}}, {"B", {1, 5000}}});
    std::string expected;
    for (int row = 0; row < 20; ++row) {
        script->QueueInt(row % 3 == 0 ? 2 : 1);
        expected += row % 3 == 0 ? 'B' : 'A';
    }
    script->QueueInts({5000, 5001, 10000});
    EXPECT_EQ(Names(provider.DrawSymbols()), expected + "|ABB");
    EXPECT_EQ(script->Remaining(), 0u);
}

TEST_F(Draw, RandomCallsGoReelByReelIntegersThenShuffleReals) {
    auto config = MakeConfig({{"A"}, {"B"}}, {2, 2});
    auto provider = Provider(*config, {{"A", {1, 1}}, {"B", {1, 1}}});
    provider.uniformDistributionOfSymbolPositions = true;
    // Reel 0: A, B then keys 0.9, 0.1 → B A. Reel 1: B, A then equal keys keep the order.
    script->QueueInts({1, 2}).QueueReal(0.9).QueueReal(0.1).QueueInts({2, 1}).QueueReal(0.5).QueueReal(0.5);
    EXPECT_EQ(Names(provider.DrawSymbols()), "BA|BA");
    EXPECT_EQ(script->Remaining(), 0u);
}

TEST_F(Draw, TallSymbolsNeverOverrunTheReel) {
    auto config = MakeConfig({{"A"}, {"T", "0", MT::LINE, PT::COINS, 3}}, {3});
    auto provider = Provider(*config, {{"A", {1}}, {"T", {1}}});
    script->QueueInt(2);  // T is the second entry of the full table
    EXPECT_EQ(Names(provider.DrawSymbols()), "T");
    script->QueueInts({1, 1, 1});  // after an A only A fits: tables of total 1
    EXPECT_EQ(Names(provider.DrawSymbols()), "AAA");
}

TEST_F(Draw, OnePerReelAndDistinctRulesHoldOverManySeededDraws) {
    auto config = MakeConfig({{"A"}, {"B"}, {"C"}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}}, {3, 3, 3});
    auto provider = Provider(*config, {{"A", {1, 1, 1}}, {"B", {1, 1, 1}}, {"C", {1, 1, 1}}, {"S", {9, 9, 9}}});
    random.SetSource(std::make_shared<platform::SeededRandomSource>(7));
    int reelsWithS = 0;
    for (int spin = 0; spin < 300; ++spin) {
        for (const auto& reel : provider.DrawSymbols()) {
            int s = 0;
            for (const auto& instance : reel) s += instance.Symbol()->symbolName == "S";
            EXPECT_LE(s, 1);
            reelsWithS += s;
        }
    }
    EXPECT_GT(reelsWithS, 800);  // heavy weight: nearly every reel shows one, on every reel

    provider.distinctSymbolsOnReels = true;
    for (int spin = 0; spin < 300; ++spin)
        for (const auto& reel : provider.DrawSymbols()) {
            std::set<std::string> names;
            for (const auto& instance : reel) names.insert(instance.Symbol()->symbolName);
            EXPECT_EQ(names.size(), 3u);
        }

    auto two = MakeConfig({{"A"}, {"B"}}, {3});
    auto short_ = Provider(*two, {{"A", {1}}, {"B", {1}}});
    short_.distinctSymbolsOnReels = true;
    EXPECT_THROW(short_.DrawSymbols(), std::out_of_range);
}

TEST_F(Draw, DrawFrequenciesFollowTheWeights) {
    auto config = MakeConfig({{"A"}, {"B"}}, {1});
    auto provider = Provider(*config, {{"A", {1}}, {"B", {3}}});
    random.SetSource(std::make_shared<platform::SeededRandomSource>(42));
    int b = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) b += provider.GetRandomSymbolForReel(0, 1).Symbol()->symbolName == "B";
    EXPECT_NEAR(static_cast<double>(b) / n, 0.75, 0.015);
}

TEST_F(Draw, TablesAreCachedPerKeyUntilResetCache) {
    auto config = MakeConfig({{"A"}, {"B"}, {"C"}}, {1});
    auto provider = Provider(*config, {{"A", {1}}, {"B", {1}}, {"C", {1}}});
    const SlotSymbol* a = config->GetSymbolByName("A");
    const SlotSymbol* b = config->GetSymbolByName("B");
    script->QueueInts({1, 1, 1});
    provider.GetRandomSymbolForReel(0, 1, {a, b});
    provider.GetRandomSymbolForReel(0, 1, {b, a});
    provider.GetRandomSymbolForReel(0, 1, {a, b});
    EXPECT_EQ(provider.ResultsCalculator().CachedTablesCount(), 2u);

    script->QueueInt(1);
    EXPECT_EQ(provider.GetRandomSymbolForReel(0, 1).Symbol(), a);
    provider.UpdateSymbolDrawWeight(0, 0, 5, false);  // A off
    script->QueueInt(1);
    EXPECT_EQ(provider.GetRandomSymbolForReel(0, 1).Symbol(), a);  // the cached table still has A
    provider.ResetCache();
    script->QueueInt(1);
    EXPECT_EQ(provider.GetRandomSymbolForReel(0, 1).Symbol(), b);
}

TEST_F(Draw, StripsAndSubsets) {
    auto config = MakeConfig({{"A"}, {"B"}}, {3});
    auto provider = Provider(*config, {{"A", {1}}, {"B", {1}}});
    script->QueueInts({1, 2, 1});
    const auto strip = provider.GetReelSymbols(0);
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_EQ(strip[1]->symbolName, "B");

    const std::vector<SlotSymbolInstance> subset(3, SlotSymbolInstance(*config->GetSymbolByName("B")));
    script->QueueInt(5);  // the start is drawn from [0, 6)
    for (int i = 0; i < 9; ++i) script->QueueInt(1);
    const auto withSubset = provider.GetReelSymbolsIncludingSubset(0, subset);
    ASSERT_EQ(withSubset.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(withSubset[static_cast<std::size_t>(i)].Symbol()->symbolName, (i >= 5 && i < 8) ? "B" : "A");
    EXPECT_EQ(withSubset[5].Serial(), subset[0].Serial());

    const std::vector<SlotSymbolInstance> tooMany(4, subset[0]);
    EXPECT_THROW(provider.GetReelSymbolsIncludingSubset(0, tooMany), std::logic_error);
}

TEST_F(Draw, ValidateConfigurationFitsTheEntriesToTheMachine) {
    auto config = MakeConfig({{"C"}, {"A"}, {"B"}}, {3, 3, 3});
    RandomSymbolsProvider provider(config.get(), random);
    provider.symbolDrawWeights = {SymbolDrawWeights("Gone", 3, true), SymbolDrawWeights("B", 5, true),
                                  SymbolDrawWeights("C", 1, false)};
    provider.symbolDrawWeights[1].WeightPerReel = {1, 2, 3, 4, 5};
    provider.ValidateConfiguration();
    ASSERT_EQ(provider.symbolDrawWeights.size(), 3u);
    EXPECT_EQ(provider.symbolDrawWeights[0].symbolName, "A");
    EXPECT_EQ(provider.symbolDrawWeights[1].WeightPerReel, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(provider.symbolDrawWeights[2].WeightPerReel, (std::vector<std::int32_t>{0, 0, 0}));

    provider.symbolDrawWeights.push_back(SymbolDrawWeights("Gone", 3, true));
    provider.symbolDrawWeights.back().WeightPerReel = {9, 9, 9};
    EXPECT_THROW(provider.GetRandomSymbolForReel(0, 1), std::out_of_range);
}

// The screen drawn in one go (no skip list, single-row symbols) is resolved for the reel sizes it met:
// it must follow the machine's sizes when they are edited in place, and fit a grid of any shape.
TEST_F(Draw, PlainScreenFollowsEditedReelSizesAndFitsTheGrid) {
    auto config = MakeConfig({{"A"}, {"B"}}, {2, 2});
    auto provider = Provider(*config, {{"A", {1, 1}}, {"B", {1, 1}}});
    SlotGrid grid(4, std::vector<SlotSymbolInstance>(5));
    script->QueueInts({1, 2, 2, 1});
    provider.DrawSymbolsInto(grid);
    EXPECT_EQ(Names(grid), "AB|BA");

    struct Case {
        std::vector<std::int32_t> sizes;
        std::vector<std::int64_t> targets;
        const char* drawn;
    };
    const Case cases[] = {
        {{3, 1}, {2, 2, 2, 1}, "BBB|A"},
        {{3, 2}, {1, 1, 2, 2, 1}, "AAB|BA"},
        {{1}, {2}, "B"},
        {{2, 2}, {2, 1, 1, 1}, "BA|AA"},
        // Three-row reels only, drawn by another generator than the seeded one: a target per row.
        {{3, 3}, {1, 2, 2, 1, 1, 2}, "ABB|AAB"},
    };
    for (const auto& c : cases) {
        config->reelsSizes = c.sizes;  // the vector the provider reads, edited in place
        for (const std::int64_t target : c.targets) script->QueueInt(target);
        provider.DrawSymbolsInto(grid);
        EXPECT_EQ(Names(grid), c.drawn);
        EXPECT_EQ(script->Remaining(), 0u);
    }
}

// With the seeded generator the screen drawn in one go takes the very numbers and symbols of the
// reel-by-reel draw, reels of three rows and of other heights alike, and leaves the generator where
// that draw would; so does a screen of three-row reels only (drawn by a loop of its own), also into a
// grid one of whose reels has another height, which takes the draw of the other screens.
// A plain screen that strays from DrawReel's numbers, or lets a one-per-reel symbol land twice.
TEST_F(Draw, SeededPlainScreenMatchesTheReelByReelDraw) {
    struct Case {
        std::vector<SymbolRecipe> symbols;
        std::map<std::string, std::vector<std::int32_t>> weights;
        std::vector<std::int32_t> sizes;
    };
    const Case cases[] = {
        {{{"A"}, {"B"}, {"C"}}, {{"A", {1, 7, 1, 3000}}, {"B", {2, 1, 1, 1000}}, {"C", {3, 0, 1, 96}}}, {3, 1, 5, 3}},
        // One-per-reel symbols heavy enough to land early and both on one reel: the rows after them
        // leave them out.
        {{{"A"}, {"B"}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}, {"T", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}},
         {{"A", {1, 7, 2, 3000}}, {"B", {2, 1, 1, 1000}}, {"S", {6, 3, 4, 2000}}, {"T", {5, 0, 4, 1}}},
         {3, 1, 5, 3}},
        {{{"A"}, {"B"}, {"C"}}, {{"A", {1, 7, 1, 3000, 5}}, {"B", {2, 1, 1, 1000, 5}}, {"C", {3, 0, 1, 96, 5}}}, {3, 3, 3, 3, 3}},
        // Three-row reels with a one-per-reel symbol take the draw that leaves it out once landed.
        {{{"A"}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}}, {{"A", {1, 2, 3}}, {"S", {3, 2, 1}}}, {3, 3, 3}},
    };
    for (const auto& [symbols, weights, sizes] : cases) {
        auto config = MakeConfig(symbols, sizes);
        auto plain = Provider(*config, weights);
        platform::Random other(std::make_shared<platform::SeededRandomSource>(3));
        RandomSymbolsProvider byReel(config.get(), other);
        byReel.symbolDrawWeights = plain.symbolDrawWeights;
        random.SetSource(std::make_shared<platform::SeededRandomSource>(3));
        SlotGrid grid;
        for (int spin = 0; spin < 200; ++spin) {
            if (spin % 10 == 9) grid[1].resize(2);
            plain.DrawSymbolsInto(grid);
            ASSERT_EQ(Names(grid), Names(byReel.DrawSymbols())) << spin;
        }
        EXPECT_EQ(random.RangeInt64(0, 1LL << 40), other.RangeInt64(0, 1LL << 40));
    }
}

// With the seeded generator a reel's rows come from one number: each row must still fall on a symbol
// as often as its weight says, and no row may follow another, on the plain screen (three rows
// unrolled, four in a loop) and on the reel-by-reel draw a skip list takes.
// A digit mapped to the wrong target, a row repeated or skewed, or rows drawn together.
TEST_F(Draw, SeededRowsDrawnFromOneNumberAreUniformAndIndependent) {
    auto config = MakeConfig({{"A"}, {"B"}, {"C"}}, {3, 4});
    auto provider = Provider(*config, {{"A", {1, 1}}, {"B", {3, 3}}, {"C", {0, 0}}});
    random.SetSource(std::make_shared<platform::SeededRandomSource>(9));
    const SymbolList skipC{config->Symbols()[2].get()};
    constexpr int kScreens = 40000;
    for (const SymbolList* skipped : {static_cast<const SymbolList*>(nullptr), &skipC}) {
        SCOPED_TRACE(skipped ? "reel by reel" : "plain screen");
        // Per reel: how often each row is A, and each pair of neighbouring rows both A.
        int single[2][4] = {}, pairs[2][3] = {};
        SlotGrid grid;
        for (int screen = 0; screen < kScreens; ++screen) {
            if (skipped)
                grid = KvSlotExtensionMethods::ToLists(provider.DrawSymbols(*skipped));
            else
                provider.DrawSymbolsInto(grid);
            for (std::size_t reel = 0; reel < 2; ++reel)
                for (std::size_t row = 0; row < grid[reel].size(); ++row) {
                    const bool a = grid[reel][row].Symbol()->symbolName == "A";
                    single[reel][row] += a;
                    if (row > 0) pairs[reel][row - 1] += a && grid[reel][row - 1].Symbol()->symbolName == "A";
                }
        }
        // Five standard errors: 0.25 ± 0.011 and 0.0625 ± 0.0061.
        for (std::size_t reel = 0; reel < 2; ++reel)
            for (std::size_t row = 0; row < 3 + reel; ++row) {
                EXPECT_NEAR(single[reel][row] / double{kScreens}, 0.25, 0.011) << reel << ' ' << row;
                if (row > 0) {
                    EXPECT_NEAR(pairs[reel][row - 1] / double{kScreens}, 0.0625, 0.0061) << reel << ' ' << row;
                }
            }
    }
}

// With the seeded generator a cascade's refill of a reel takes the numbers and symbols of one
// GetRandomSymbolForReel per empty cell, top row first, each one-per-reel symbol it draws left out of
// the cells after it, for a table drawn by target and for one too heavy for that; so does the refill
// of a reel whose empty cells are its top rows (RefillTopRows), with the reel's own one-per-reel
// symbol already skipped or not.
// A refill that strays from the per-cell draw, or draws a one-per-reel symbol twice on a reel.
TEST_F(Draw, SeededRefillMatchesTheDrawPerCell) {
    const std::vector<SymbolRecipe> symbols{
        {"A"}, {"B"}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}, {"T", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}};
    const std::map<std::string, std::vector<std::int32_t>> tables[] = {
        {{"A", {3, 1}}, {"B", {2, 1}}, {"S", {4, 2}}, {"T", {3, 0}}},
        {{"A", {3000, 1}}, {"B", {2000, 1}}, {"S", {4000, 2}}, {"T", {3000, 0}}},
    };
    auto config = MakeConfig(symbols, {6, 6});
    for (const auto& weights : tables) {
        auto refill = Provider(*config, weights);
        platform::Random other(std::make_shared<platform::SeededRandomSource>(5));
        RandomSymbolsProvider perCell(config.get(), other);
        perCell.symbolDrawWeights = refill.symbolDrawWeights;
        random.SetSource(std::make_shared<platform::SeededRandomSource>(5));
        const SlotSymbol& a = *config->Symbols()[0];
        const SlotSymbol& s = *config->Symbols()[2];
        for (int round = 0; round < 400; ++round) {
            // Reels with few empty cells and with many, the kept cells among them; those kept below
            // the empty top rows also refilled as such.
            struct Case {
                std::vector<std::size_t> kept;
                std::size_t emptyTop;  // 0: refilled cell by cell
            };
            static const Case cases[] = {{{1, 4}, 0}, {{0, 2, 3, 5}, 0}, {{}, 0}, {{5}, 0},
                                         {{}, 6},     {{4, 5}, 4},       {{1, 2, 3, 4, 5}, 1}};
            const Case& shape = cases[round % 7];
            std::vector<SlotSymbolInstance> column(6), expected(6);
            for (const std::size_t kept : shape.kept) column[kept] = expected[kept] = SlotSymbolInstance(a);
            const std::int32_t reel = (round / 7) % 2;
            SymbolList skipped, skippedPerCell;
            if (round % 3 == 0) skipped = skippedPerCell = {&s};
            std::vector<std::int32_t> filled, filledPerCell;
            if (shape.emptyTop > 0) {
                refill.RefillTopRows(reel, std::span<SlotSymbolInstance>(column.data(), shape.emptyTop), skipped);
                for (std::size_t row = 0; row < shape.emptyTop; ++row) filled.push_back(static_cast<std::int32_t>(row));
            } else {
                refill.RefillReel(reel, column, skipped, filled);
            }
            perCell.KVSlotSymbolsProvider::RefillReel(reel, expected, skippedPerCell, filledPerCell);
            std::string drawn, drawnPerCell;
            for (std::size_t row = 0; row < column.size(); ++row) {
                drawn += column[row].Symbol()->symbolName;
                drawnPerCell += expected[row].Symbol()->symbolName;
            }
            ASSERT_EQ(drawn, drawnPerCell) << round;
            ASSERT_EQ(filled, filledPerCell);
            ASSERT_EQ(skipped, skippedPerCell);
        }
        EXPECT_EQ(random.RangeInt64(0, 1LL << 40), other.RangeInt64(0, 1LL << 40));
    }
}

// A cascade step refills its reels in one call, the seeded generator's run shared by them: it must
// draw what a refill of each reel in turn draws, and leave the generator where they leave it, also
// when a reel's table is too heavy to be drawn by target (a draw through the generator itself between
// two reels of the run) and when a one-per-reel symbol lands on a reel or lies below its empty rows.
TEST_F(Draw, SeededRefillOfSeveralReelsMatchesARefillPerReel) {
    const std::vector<SymbolRecipe> symbols{{"A"}, {"B"}, {"S", "0", MT::SCATTER, PT::FREE_SPINS, 1, "", true}};
    // Reel 1 totals 5 000: drawn through the generator, between reels 0 and 2 drawn by target.
    auto config = MakeConfig(symbols, {4, 4, 4});
    auto batched = Provider(*config, {{"A", {3, 1000, 2}}, {"B", {2, 2000, 2}}, {"S", {4, 2000, 3}}});
    platform::Random other(std::make_shared<platform::SeededRandomSource>(9));
    RandomSymbolsProvider perReel(config.get(), other);
    perReel.symbolDrawWeights = batched.symbolDrawWeights;
    random.SetSource(std::make_shared<platform::SeededRandomSource>(9));
    const SlotSymbol& a = *config->Symbols()[0];
    const SlotSymbol& s = *config->Symbols()[2];
    for (int round = 0; round < 300; ++round) {
        SlotGrid grid(3, std::vector<SlotSymbolInstance>(4)), expected = grid;
        std::vector<SymbolList> skipped(3), skippedPerReel(3);
        std::vector<KVSlotRefillRows> reels;
        for (std::int32_t reel = 0; reel < 3; ++reel) {
            // 1 to 4 empty top rows (none on reel 1 every third round), now and then a one-per-reel
            // symbol below them.
            const std::size_t top = reel == 1 && round % 3 == 0 ? 0 : 1 + static_cast<std::size_t>(round + reel) % 4;
            for (std::size_t row = top; row < 4; ++row) grid[reel][row] = expected[reel][row] = SlotSymbolInstance(a);
            if (top < 4 && round % 5 == reel) {
                grid[reel][3] = expected[reel][3] = SlotSymbolInstance(s);
                skipped[reel] = skippedPerReel[reel] = {&s};
            }
            if (top == 0) continue;
            reels.push_back({reel, std::span<SlotSymbolInstance>(grid[reel].data(), top), &skipped[reel]});
            perReel.RefillTopRows(reel, std::span<SlotSymbolInstance>(expected[reel].data(), top), skippedPerReel[reel]);
        }
        batched.RefillTopRowsOfReels(reels);
        ASSERT_EQ(Names(grid), Names(expected)) << round;
        ASSERT_EQ(skipped, skippedPerReel) << round;
    }
    EXPECT_EQ(random.RangeInt64(0, 1LL << 40), other.RangeInt64(0, 1LL << 40));
}
