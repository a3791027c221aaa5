/*
 * Answers calendar questions either on whole UTC day numbers, for the "today" tests, or on the
 * date fields, for weeks, months and days of the year. The day tests take their "now" from
 * AbsoluteTime, which in turn builds its dates with FromUnixTime.
 */
#include "foundation/time/DateTimeUtil.h"

#include <stdexcept>

#include "foundation/time/AbsoluteTime.h"

namespace game {

namespace {
constexpr std::int64_t kMillisPerDay = 86400000;

std::int64_t UtcDayOf(std::int64_t millis) {
    std::int64_t day = millis / kMillisPerDay;
    // Division truncates toward zero, so -1 ms would land on day 0; this moves it to day -1, while
    // exactly -86400000 already gives -1 and stays.
    if (millis % kMillisPerDay != 0 && millis < 0) --day;
    return day;
}
}  // namespace

MarkedDateTime DateTimeUtil::FromUnixTime(std::int64_t unixMillis) {
    return MarkedDateTime::FromFieldsUnixMillis(unixMillis, DateTimeKind::Utc);
}

std::int64_t DateTimeUtil::ToUnixMillis(const MarkedDateTime& dateTime) { return dateTime.FieldsAsUnixMillis(); }

std::int64_t DateTimeUtil::ToUnixMillis(const DateTime& dateTime) { return dateTime.ToUnixMilliseconds(); }

bool DateTimeUtil::IsUtcToday(std::int64_t day) { return UtcDayOf(day) == UtcDayOf(AbsoluteTime::GetUTCTimeMillis()); }

bool DateTimeUtil::IsBeforeTodayUtc(std::int64_t day) {
    return UtcDayOf(day) < UtcDayOf(AbsoluteTime::GetUTCTimeMillis());
}

MarkedDateTime DateTimeUtil::StartOfWeek(const MarkedDateTime& dt) {
    // The shift counts days since Monday: Sunday (0) goes back 6 days, Monday (1) none.
    return dt.Date().AddDays(-((dt.DayOfWeek() + 6) % 7));
}

MarkedDateTime DateTimeUtil::StartOfNextMonth(const MarkedDateTime& dt) {
    DateTime first{dt.fields.year, dt.fields.month + 1, 1, 0, 0, 0};
    if (first.month > 12) {
        first.month = 1;
        ++first.year;
    }
    if (!first.IsValid()) throw std::out_of_range("The month after December 9999 lies outside years 1 to 9999");
    return {first, 0, DateTimeKind::Unspecified};
}

int DateTimeUtil::DayOfYear(const MarkedDateTime& dt) {
    int day = dt.fields.day;
    // Adds the full months before dt's: 1 March of a leap year is 1 + 31 + 29 = 61.
    for (int month = 1; month < dt.fields.month; ++month) day += DateTime::DaysInMonth(dt.fields.year, month);
    return day;
}

}  // namespace game
