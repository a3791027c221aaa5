// Conversions between date-times and the wire form of times (milliseconds since 1970-01-01 00:00
// UTC), and the calendar questions the features ask: is a time today (on the server-anchored clock),
// where does a week or the next month start. Days are UTC days. Main thread only (the "today" tests
// read the clock of the current engine).
#pragma once

#include <cstdint>

#include "foundation/time/MarkedDateTime.h"

namespace game {

class DateTimeUtil {
public:
    DateTimeUtil() = delete;

    static constexpr MarkedDateTime Epoch{DateTime{1970, 1, 1, 0, 0, 0}, 0, DateTimeKind::Utc};

    // A UTC date-time; std::out_of_range outside years 1 to 9999.
    static MarkedDateTime FromUnixTime(std::int64_t unixMillis);
    // The marker is not consulted: a local or unspecified date-time counts as if it were UTC.
    static std::int64_t ToUnixMillis(const MarkedDateTime& dateTime);
    // A server date from JSON, which carries no zone and means UTC.
    static std::int64_t ToUnixMillis(const DateTime& dateTime);

    static bool IsUtcToday(std::int64_t day);
    static bool IsBeforeTodayUtc(std::int64_t day);

    // 00:00 of the Monday of dt's week, with dt's marker.
    static MarkedDateTime StartOfWeek(const MarkedDateTime& dt);
    // 00:00 of the first day of the following month, marker unspecified.
    static MarkedDateTime StartOfNextMonth(const MarkedDateTime& dt);
    // The day of dt's year, 1 to 366.
    static int DayOfYear(const MarkedDateTime& dt);
};

}  // namespace game
