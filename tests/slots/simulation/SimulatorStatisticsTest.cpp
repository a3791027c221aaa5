// The running statistics the machines' counters use and the report's number texts.
#include <gtest/gtest.h>

#include "slots/engine/simulation/BaseSlotSimulationData.h"

using namespace game;

// Pins how the running statistics and the report's entries turn numbers into text, and that
// statistics kept apart can be merged without losing anything. Samples go in through AddValue,
// which keeps count, extremes, total and average up to date, and ToString renders them. The two
// sides format differently: statistics group thousands with spaces and show up to three decimals,
// while entry numbers are ungrouped with at most two.
TEST(RunningStatistics, WithoutSamplesTheStartingExtremesShow) {
    EXPECT_EQ(BasicLongStatistics().ToString(),
              "Min: 9 223 372 036 854 775 807  Avg: 0  Max: -9 223 372 036 854 775 808  Total: 0");
    const std::string doubles = BasicDoubleStatistics().ToString();
    // rfind with position 0 is a prefix test. The largest double has 309 digits, so just the
    // leading ones are pinned.
    EXPECT_EQ(doubles.rfind("Min: 179 769 313 486 232 000 000", 0), 0u) << doubles;
    EXPECT_NE(doubles.find("Max: -179 769 313 486 232"), std::string::npos) << doubles;
}

TEST(RunningStatistics, LongSamples) {
    BasicLongStatistics s;
    // The total is 1500 - 3 + 2 = 1499, so the average 499.666... prints as 499.667.
    for (const std::int64_t x : {1500, -3, 2}) s.AddValue(x);
    EXPECT_EQ(s.Count, 3);
    EXPECT_DOUBLE_EQ(s.Average, 1499.0 / 3);
    EXPECT_EQ(s.ToString(), "Min: -3  Avg: 499.667  Max: 1 500  Total: 1 499");
}

TEST(RunningStatistics, DoubleSamples) {
    BasicDoubleStatistics s;
    for (const double x : {0.25, 1234.56789}) s.AddValue(x);
    EXPECT_EQ(s.ToString(), "Min: 0.25  Avg: 617.409  Max: 1 234.568  Total: 1 234.818");
}

TEST(RunningStatistics, MergingEqualsAddingEverySample) {
    BasicLongStatistics a, b, all, empty;
    // a gets -5, -4 and -1, b gets 4, 11, 20 and 31; together they total 56.
    for (int i = 0; i < 7; ++i) {
        (i < 3 ? a : b).AddValue(i * i - 5);
        all.AddValue(i * i - 5);
    }
    a.Merge(b);
    // An empty operand must leave Min at -5 and Max at 31.
    a.Merge(empty);
    EXPECT_EQ(a.Count, all.Count);
    EXPECT_EQ(a.Min, all.Min);
    EXPECT_EQ(a.Max, all.Max);
    EXPECT_EQ(a.TotalValue, all.TotalValue);
    EXPECT_NEAR(a.Average, all.Average, 1e-12);

    BasicDoubleStatistics x, y;
    y.AddValue(2.5);
    // The reverse case: the empty side must take over y's extremes.
    x.Merge(y);
    EXPECT_EQ(x.ToString(), "Min: 2.5  Avg: 2.5  Max: 2.5  Total: 2.5");
}

TEST(StatEntries, NumbersKeepAtMostTwoDecimalsAndPercentagesTwo) {
    const std::pair<double, const char*> numbers[] = {{3, "3"}, {2.5, "2.5"}, {1.006, "1.01"}, {1234.567, "1234.57"}, {0, "0"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(SimulatorStatEntry("t", value).Value, text) << value;
    const std::pair<double, const char*> percents[] = {{0.5, "50.00%"}, {0.123456, "12.35%"}, {0, "0.00%"},
                                                       {12.5, "1,250.00%"}};
    for (const auto& [value, text] : percents) EXPECT_EQ(SimulatorStatEntry::Percent(value), text) << value;
    // A share of a count above 0 never reads as none.
    EXPECT_EQ(SimulatorStatEntry::Share(45, 1'000'000), "<0.01%");
    EXPECT_EQ(SimulatorStatEntry::Share(0, 1'000'000), "0.00%");
    EXPECT_EQ(SimulatorStatEntry::Share(1, 3), "33.33%");
    // A total of 0 gives 0.00% instead of a division by zero.
    EXPECT_EQ(SimulatorStatEntry::Share(1, 0), "0.00%");
    const SimulatorStatGroup group("Feature", {{"Feature hits", "3 (1.00%)"}});
    EXPECT_EQ(group.GroupName, "Feature");
    ASSERT_EQ(group.Entries().size(), 1u);
    EXPECT_EQ(group.Entries()[0].Value, "3 (1.00%)");
}
