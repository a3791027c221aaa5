/*
 * Converts between calendar fields and Unix milliseconds by pure integer arithmetic, using no time
 * zone or system clock. Both directions go through a count of days since 1970-01-01 plus the
 * seconds within the day. Each checks its range first, as the day formulas themselves accept
 * anything.
 */
#include "foundation/DateTime.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar. The year is shifted to start
// in March so that the leap day falls at its end; 400-year eras of 146097 days keep the arithmetic exact.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 31 for
    // April. For 1970-01-01 the shifted year is 1969, era 4, year 369 and day 306, which adds up
    // to 719468, so the result is 0.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The corrections remove the leap days before dividing by 365. On the era's last day, 146096,
    // this gives 145999 / 365 = 399; without the final term it would give 400, a year outside the
    // era.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Plain division rounds towards zero, which would put times before 1970 in the wrong second or
// day. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if (value % divisor != 0 && value < 0) --quotient;
    return quotient;
}

constexpr std::int64_t kMinMilliseconds = -62135596800000;     // 0001-01-01 00:00:00
constexpr std::int64_t kMaxMilliseconds = 253402300799999;     // 9999-12-31 23:59:59.999

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index; the 0 means no day fits such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid() const {
    return year >= MinYear && year <= MaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Without this check 2023-02-30 would silently become 2 March.
    if (!IsValid()) throw std::out_of_range("DateTime fields do not name a date and time of years 1 to 9999");
    const std::int64_t seconds = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return seconds * kMillisecondsPerSecond;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    if (milliseconds < kMinMilliseconds || milliseconds > kMaxMilliseconds)
        throw std::out_of_range("Time " + std::to_string(milliseconds) + " ms lies outside years 1 to 9999");
    // For -1 ms this gives second -1, then day -1 and second of day 86399: 1969-12-31 23:59:59.
    const std::int64_t seconds = FloorDiv(milliseconds, kMillisecondsPerSecond);
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    DateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>(secondOfDay / 60 % 60);
    result.second = static_cast<int>(secondOfDay % 60);
    return result;
}

}  // namespace game
