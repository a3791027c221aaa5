// A calendar date and time of day to the second, with no zone: the form in which the server writes
// dates into its JSON. Conversions to and from milliseconds since 1970-01-01 read the fields as UTC.
// The default value is 0001-01-01 00:00:00, the date of a record never stamped. Years run 1 to 9999;
// a conversion outside that range, or of fields that name no real date, throws std::out_of_range.
#pragma once

#include <compare>
#include <cstdint>

namespace game {

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;

    // A real calendar date (leap years included) in years 1 to 9999 and a time from 00:00:00 to 23:59:59.
    bool IsValid() const;

    std::int64_t ToUnixMilliseconds() const;
    // Milliseconds below the second are dropped, rounding towards the past.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Fields compare in order from year to second, which is chronological for valid values.
    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace game
