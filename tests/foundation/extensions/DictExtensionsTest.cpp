// Dictionary reads with a default and the counters, on the documented sequences.
#include "foundation/extensions/DictExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace DE = game::DictExtensions;

TEST(DictExtensions, GetValueFallsBackWithoutInserting) {
    const std::map<std::string, int> dict{{"a", 3}};
    EXPECT_EQ(DE::GetValue(dict, "a", 7), 3);
    EXPECT_EQ(DE::GetValue(dict, "b", 7), 7);
    EXPECT_EQ(dict.size(), 1u);
}

TEST(DictExtensions, CountersSetThenAccumulate) {
    std::unordered_map<std::string, int> counts;
    DE::IncrementDictValueOrSetDefault(counts, "spin", 1);
    EXPECT_EQ(counts["spin"], 1);
    DE::IncrementDictValueOrSetDefault(counts, "spin", 1);
    EXPECT_EQ(counts["spin"], 2);

    std::map<int, std::int64_t> totals{{2, 5000000000}};
    DE::IncrementDictValueOrSetDefault(totals, 1, 4);
    DE::IncrementDictValueOrSetDefault(totals, 2, 4);
    EXPECT_EQ(totals[1], 4);
    EXPECT_EQ(totals[2], 5000000001);

    std::map<std::string, std::int64_t> sums;
    DE::AddDictValueOrSetAsDefault(sums, "coins", 5);
    EXPECT_EQ(sums["coins"], 5);
    DE::AddDictValueOrSetAsDefault(sums, "coins", 7);
    EXPECT_EQ(sums["coins"], 12);
}

// A 32-bit counter at its top wraps as the platform's integers do, instead of overflowing (undefined).
TEST(DictExtensions, CounterAtTheTopWraps) {
    std::map<int, int> counts{{0, INT_MAX}};
    DE::IncrementDictValueOrSetDefault(counts, 0, 1);
    EXPECT_EQ(counts[0], INT_MIN);
}
