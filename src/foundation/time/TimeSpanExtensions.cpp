/*
 * Splits a duration into days, hours, minutes and seconds, then words it in one of two ways.
 * StandardFormat picks the first unit threshold the whole duration reaches, while
 * SimpleTimeFormatString tests each component by itself.
 */
#include "foundation/time/TimeSpanExtensions.h"

#include <cstdint>

#include "platform/Diagnostics.h"
#include "platform/services/NumberFormat.h"

namespace game {

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

struct Components {
    std::int64_t days, hours, minutes, seconds;
};

Components Split(std::int64_t ms) {
    // Days are left unbounded and the rest wrap at the next unit: 93784000 ms gives 1 day, 2
    // hours, 3 minutes and 4 seconds.
    return {ms / kDay, ms / kHour % 24, ms / kMinute % 60, ms / kSecond % 60};
}

std::string Plain(std::int64_t n) { return platform::FormatNumber(n); }
std::string TwoDigits(std::int64_t n) { return platform::FormatNumber(n, "00"); }

}  // namespace

std::string TimeSpanExtensions::StandardFormat(std::chrono::milliseconds timeSpan) {
    const std::int64_t ms = timeSpan.count();
    const Components c = Split(ms);
    // The totals are compared whole: "total days >= 30" is the same test as ms >= 30 days.
    if (ms >= 30 * kDay) return Plain(c.days / 30) + "m " + Plain(c.days % 30) + "d";
    // The tests run from the largest unit down, so here days lie between 1 and 29, and 86399999 ms
    // falls through to the hours.
    if (ms >= kDay) return Plain(c.days) + "d " + Plain(c.hours) + "h";
    if (ms >= kHour) return Plain(c.hours) + "h " + TwoDigits(c.minutes) + "min";
    if (ms >= kMinute) return Plain(c.minutes) + "min " + TwoDigits(c.seconds) + "s";
    return TwoDigits(c.seconds) + "s";
}

std::string TimeSpanExtensions::SimpleTimeFormatString(std::chrono::milliseconds timeSpan) {
    const Components c = Split(timeSpan.count());
    // Stays empty when no component is positive, as for a duration below one second.
    std::string text;
    if (c.days > 0) text += Plain(c.days) + "d";
    KV_GCC12_RESTRICT_BEGIN
    if (c.hours > 0) text += (c.days <= 0 ? "" : " ") + Plain(c.hours) + "h";
    if (c.minutes > 0) text += (c.hours <= 0 ? "" : " ") + Plain(c.minutes) + "min";
    if (c.seconds > 0) text += (c.minutes <= 0 ? "" : " ") + Plain(c.seconds) + "s";
    KV_GCC12_RESTRICT_END
    return text;
}

}  // namespace game
