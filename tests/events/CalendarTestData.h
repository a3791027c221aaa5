// The calendar tests' shared times and route.
#pragma once

#include <cstdint>

namespace calendartest {

constexpr const char* kCalendars = "/rest/event-calendars";
constexpr std::int64_t kDay = 86'400'000;
// 2026-12-01 and 2026-12-10, 00:00 UTC.
constexpr std::int64_t kDec1 = 1'796'083'200'000;
constexpr std::int64_t kDec10 = 1'796'860'800'000;

}  // namespace calendartest
