// The cumulative table and its bisection: the documented example, agreement with a plain
// first-at-least walk over a larger table, 64-bit totals and empty tables.
#include "foundation/random/WeightPrefixSum.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using game::WeightPrefixSum;

TEST(WeightPrefixSum, SkipsNonPositiveWeightsAndFindsFirstAtLeast) {
    const WeightPrefixSum<std::string> table{{"a", 2}, {"b", 0}, {"c", 3}, {"d", -4}};
    EXPECT_EQ(table.entries(), (std::vector<std::pair<std::string, std::int64_t>>{{"a", 2}, {"c", 5}}));
    EXPECT_EQ(table.WeightSum(), 5);
    const std::pair<int, const char*> cases[] = {{-1, "a"}, {0, "a"}, {1, "a"}, {2, "a"},
                                                 {3, "c"}, {4, "c"}, {5, "c"}, {6, "c"}};
    for (auto [weight, item] : cases) EXPECT_EQ(table.SearchByWeight(weight), item) << "weight " << weight;

    const WeightPrefixSum<std::string> single{{"only", 7}};
    for (int weight : {-5, 0, 1, 7, 100}) EXPECT_EQ(single.SearchByWeight(weight), "only");
}

// Every weight from 0 to past the total finds the same entry as a linear first-at-least walk: an
// off-by-one in the bisection shows up at some boundary.
TEST(WeightPrefixSum, BisectionAgreesWithALinearWalk) {
    std::mt19937 rng(11);
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < 37; ++i) pairs.emplace_back(i, static_cast<int>(rng() % 6));  // zeros included
    const WeightPrefixSum<int> table(pairs);
    for (std::int64_t w = 0; w <= table.WeightSum() + 1; ++w) {
        const auto& entries = table.entries();
        std::size_t first = 0;
        while (first + 1 < entries.size() && entries[first].second < w) ++first;
        ASSERT_EQ(table.SearchByWeight(w), entries[first].first) << "weight " << w;
    }
}

TEST(WeightPrefixSum, TotalsBeyondThirtyTwoBits) {
    const WeightPrefixSum<char> table{{'x', INT_MAX}, {'y', INT_MAX}, {'z', 5}};
    EXPECT_EQ(table.WeightSum(), 2LL * INT_MAX + 5);
    EXPECT_EQ(table.SearchByWeight(2LL * INT_MAX), 'y');
    EXPECT_EQ(table.SearchByWeight(2LL * INT_MAX + 1), 'z');
}

TEST(WeightPrefixSum, TableWithoutEntriesFailsOutOfRange) {
    const WeightPrefixSum<int> empty{};
    const WeightPrefixSum<int> onlyZeros{{1, 0}, {2, -1}};
    for (const auto* table : {&empty, &onlyZeros}) {
        EXPECT_THROW(table->WeightSum(), std::out_of_range);
        EXPECT_THROW(table->SearchByWeight(1), std::out_of_range);
    }
}
