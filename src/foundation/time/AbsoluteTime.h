// The server-anchored clock: "now" is the server time of the start-up information plus the monotonic
// time elapsed since, so countdowns, expiries and "today" agree with the server whatever the device
// clock says. Start-up sets the reference once per start-up download; nothing else moves it. All in
// 64-bit milliseconds (a float seconds counter steps by milliseconds after a day of uptime). The
// reference belongs to the current engine, whose monotonic clock it was taken with. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/time/MarkedDateTime.h"

namespace game {

class AbsoluteTime {
public:
    AbsoluteTime() = delete;

    // std::out_of_range, the reference unchanged, for a time outside years 1 to 9999.
    static void UpdateTimeReference(std::int64_t serverTimeRef);

    // The monotonic counter in milliseconds, read anew at every call.
    static std::int64_t GetRealtimeSinceStartupMillis();
    // Server-anchored now in milliseconds since 1970-01-01 UTC. Before any reference it is the
    // counter itself.
    static std::int64_t GetUTCTimeMillis();
    static MarkedDateTime GetUtcTime();
    // Server-anchored now in the device's time zone.
    static MarkedDateTime GetLocalTime();
    // GetLocalTime's fields as milliseconds since 1970-01-01 (zone ignored).
    static std::int64_t GetLocalTimeMillis();
    // 00:00 UTC of the current day and of the next one.
    static MarkedDateTime LastUtcMidnight();
    static MarkedDateTime UtcMidnight();
};

}  // namespace game
