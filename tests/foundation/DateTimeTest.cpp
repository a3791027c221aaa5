/*
 * Checks that converting between calendar fields and Unix milliseconds gives the same answer in
 * both directions for years 1 to 9999, and that input outside the calendar is refused. Pinned
 * instants come first, then a sweep against std::chrono, then rounding, the default value and the
 * two kinds of refusal. IsValid answers with a bool, while the conversions throw
 * std::out_of_range.
 */
#include "foundation/DateTime.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace game {
namespace {

struct KnownInstant {
    DateTime date;
    std::int64_t milliseconds;
};

// Pinned instants around the places where calendar arithmetic goes wrong: the epoch, a leap day,
// a century that is not a leap year, before the epoch, and both ends of the range.
TEST(DateTimeTest, ConvertsKnownInstantsBothWays) {
    const KnownInstant cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{2024, 3, 1, 17, 5, 9}, 1709312709000},
        {{2000, 2, 29, 0, 0, 0}, 951782400000},
        {{1900, 3, 1, 0, 0, 0}, -2203891200000},
        {{1969, 12, 31, 23, 59, 59}, -1000},
        {{1, 1, 1, 0, 0, 0}, -62135596800000},
        {{9999, 12, 31, 23, 59, 59}, 253402300799000},
    };
    for (const auto& c : cases) {
        // The trace puts the instant into a failure's output, since the loop's line number is the
        // same for each case.
        SCOPED_TRACE(c.milliseconds);
        EXPECT_EQ(c.date.ToUnixMilliseconds(), c.milliseconds);
        EXPECT_EQ(DateTime::FromUnixMilliseconds(c.milliseconds), c.date);
    }
}

// Catches an off-by-one anywhere in the day arithmetic: every 13th day of the whole range against the
// standard library's calendar.
TEST(DateTimeTest, AgreesWithTheStandardCalendarAcrossTheRange) {
    using namespace std::chrono;
    const auto first = sys_days{year{1} / January / 1};
    const auto last = sys_days{year{9999} / December / 31};
    // A step of 13 days is shorter than any month, so each month of the range is visited, on
    // shifting days.
    for (auto day = first; day <= last; day += days{13}) {
        const year_month_day ymd{day};
        const DateTime date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                            static_cast<int>(static_cast<unsigned>(ymd.day())), 12, 30, 15};
        // Days become seconds before the time of day is added: 1970-01-02 gives (86400 + 45015) *
        // 1000 = 131415000.
        const std::int64_t expected = (day.time_since_epoch().count() * 86400 + 12 * 3600 + 30 * 60 + 15) * 1000;
        ASSERT_EQ(date.ToUnixMilliseconds(), expected) << date.year << "-" << date.month << "-" << date.day;
        // The extra 999 ms stay within the same second, so the fields must not change, before 1970
        // included.
        ASSERT_EQ(DateTime::FromUnixMilliseconds(expected + 999), date);
    }
}

TEST(DateTimeTest, DropsMillisecondsTowardsThePast) {
    // Division that truncates toward zero would turn -1 ms into second 0, which is 1970-01-01.
    // Flooring gives second -1, the last one of 1969.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1999), (DateTime{1970, 1, 1, 0, 0, 1}));
}

TEST(DateTimeTest, DefaultIsTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime{}, (DateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(DateTime{}.IsValid());
}

TEST(DateTimeTest, RefusesFieldsThatNameNoInstant) {
    const DateTime invalid[] = {
        {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& date : invalid) {
        SCOPED_TRACE(::testing::Message() << date.year << "-" << date.month << "-" << date.day << " " << date.hour
                                          << ":" << date.minute << ":" << date.second);
        EXPECT_FALSE(date.IsValid());
        EXPECT_THROW(date.ToUnixMilliseconds(), std::out_of_range);
    }
    EXPECT_TRUE((DateTime{2024, 2, 29, 23, 59, 59}.IsValid()));
}

TEST(DateTimeTest, RefusesInstantsOutsideYearsOneTo9999) {
    // The first value is one millisecond before year 1, the second is the first millisecond of
    // year 10000. The int64 extremes show that the range check holds even where arithmetic on the
    // input could overflow.
    for (const std::int64_t ms : {std::int64_t{-62135596800001}, std::int64_t{253402300800000},
                                  std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(ms);
        EXPECT_THROW(DateTime::FromUnixMilliseconds(ms), std::out_of_range);
    }
}

}  // namespace
}  // namespace game
