// The countdown texts, case by case.
#include <gtest/gtest.h>

#include <chrono>

#include "foundation/time/TimeSpanExtensions.h"

using namespace game;
using namespace std::chrono;

TEST(TimeSpanExtensions, StandardFormatShowsTheTwoLargestUnits) {
    struct Case {
        milliseconds span;
        const char* expected;
    };
    // A month is a flat 30 days, so 45 days 3 hours reads 1m 15d and the hours drop. The second
    // unit stays even at zero, and fractions are cut, not rounded: 59.999 s gives 59s.
    const Case cases[] = {
        {days(45) + hours(3), "1m 15d"},
        {days(30), "1m 0d"},
        {days(29) + hours(23), "29d 23h"},
        {days(1) + hours(5), "1d 5h"},
        {hours(2) + minutes(5), "2h 05min"},
        {hours(1), "1h 00min"},
        {minutes(3) + seconds(7), "3min 07s"},
        {seconds(59) + milliseconds(999), "59s"},
        {seconds(9), "09s"},
        {milliseconds(0), "00s"},
        {seconds(-5), "-05s"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpanExtensions::StandardFormat(c.span), c.expected) << c.expected;
}

TEST(TimeSpanExtensions, SimpleFormatSpacesOnlyAfterTheNextLargerUnit) {
    struct Case {
        milliseconds span;
        const char* expected;
    };
    // Zero units are left out, and a space follows a unit only if the one directly below it is
    // present: with no hours, a day and 5 minutes join as 1d5min. Days never turn into months
    // here.
    const Case cases[] = {
        {days(1) + hours(2), "1d 2h"},
        {days(1) + minutes(5), "1d5min"},
        {hours(2) + seconds(30), "2h30s"},
        {hours(1) + minutes(1) + seconds(1), "1h 1min 1s"},
        {days(40), "40d"},
        {milliseconds(999), ""},
        {milliseconds(0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpanExtensions::SimpleTimeFormatString(c.span), c.expected) << c.expected;
}
