// A calendar date-time to the millisecond with its zone marker (UTC, local or unspecified): what
// the server-anchored clock and the date utilities hand out. The marker only records what the value
// was meant as; comparisons and conversions to milliseconds read the fields alone, as if UTC.
// Years run 1 to 9999; leaving that range throws std::out_of_range.
#pragma once

#include <compare>
#include <cstdint>

#include "foundation/DateTime.h"

namespace game {

enum class DateTimeKind { Unspecified, Utc, Local };

struct MarkedDateTime {
    DateTime fields;
    int millisecond = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // The fields as milliseconds since 1970-01-01 00:00, whatever the marker.
    std::int64_t FieldsAsUnixMillis() const;
    static MarkedDateTime FromFieldsUnixMillis(std::int64_t millis, DateTimeKind kind);

    // 00:00 of the same day, same marker.
    MarkedDateTime Date() const;
    MarkedDateTime AddDays(std::int64_t days) const;
    MarkedDateTime AddMilliseconds(std::int64_t millis) const;
    // Sunday is 0, Monday 1, ... Saturday 6.
    int DayOfWeek() const;

    friend bool operator==(const MarkedDateTime& a, const MarkedDateTime& b) {
        return a.fields == b.fields && a.millisecond == b.millisecond;
    }
    friend std::strong_ordering operator<=>(const MarkedDateTime& a, const MarkedDateTime& b) {
        if (auto order = a.fields <=> b.fields; order != 0) return order;
        return a.millisecond <=> b.millisecond;
    }
};

}  // namespace game
