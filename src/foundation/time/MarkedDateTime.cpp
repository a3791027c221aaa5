/*
 * Does its arithmetic by turning the fields into one millisecond count, changing that and
 * splitting it again, so carries over days, months and years need no code of their own.
 */
#include "foundation/time/MarkedDateTime.h"

namespace game {

namespace {
constexpr std::int64_t kMillisPerDay = 86400000;

std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
    const std::int64_t rest = value % divisor;
    // The remainder takes the sign of the value, so -1 modulo 1000 is lifted from -1 to 999.
    return rest < 0 ? rest + divisor : rest;
}
}  // namespace

std::int64_t MarkedDateTime::FieldsAsUnixMillis() const { return fields.ToUnixMilliseconds() + millisecond; }

MarkedDateTime MarkedDateTime::FromFieldsUnixMillis(std::int64_t millis, DateTimeKind kind) {
    return {DateTime::FromUnixMilliseconds(millis), static_cast<int>(FloorMod(millis, 1000)), kind};
}

MarkedDateTime MarkedDateTime::Date() const {
    DateTime day = fields;
    day.hour = day.minute = day.second = 0;
    return {day, 0, kind};
}

MarkedDateTime MarkedDateTime::AddDays(std::int64_t days) const { return AddMilliseconds(days * kMillisPerDay); }

MarkedDateTime MarkedDateTime::AddMilliseconds(std::int64_t millis) const {
    return FromFieldsUnixMillis(FieldsAsUnixMillis() + millis, kind);
}

int MarkedDateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = (FieldsAsUnixMillis() - FloorMod(FieldsAsUnixMillis(), kMillisPerDay)) / kMillisPerDay;
    // Day 0 gives 4, Thursday; day -1 gives 3, Wednesday, because FloorMod stays within 0 to 6.
    return static_cast<int>(FloorMod(days + 4, 7));
}

}  // namespace game
