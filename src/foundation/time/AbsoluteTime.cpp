/*
 * Keeps a pair of readings, the server's time and the monotonic counter at the same moment, and
 * derives every "now" from them. UpdateTimeReference writes the pair, GetUTCTimeMillis adds the
 * counter's progress since then, and the date methods convert that one result.
 */
#include "foundation/time/AbsoluteTime.h"

#include <stdexcept>
#include <string>

#include "foundation/time/DateTimeUtil.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace game {

namespace {

struct TimeReference {
    explicit TimeReference(platform::Engine&) {}
    std::int64_t _serverTime = 0;
    std::int64_t _serverTimeRetrievalTime = 0;
};

TimeReference& Reference() { return platform::Engine::Current().Service<TimeReference>(); }

platform::Device& DeviceOf() { return platform::Engine::Current().Service<platform::Device>(); }

}  // namespace

void AbsoluteTime::UpdateTimeReference(std::int64_t serverTimeRef) {
    // A time no date can show would make every later date conversion throw; keep the old reference.
    try {
        // Called only for its range check; the result is dropped. It must precede the writes below
        // so that a rejected time changes neither field.
        DateTimeUtil::FromUnixTime(serverTimeRef);
    } catch (const std::out_of_range&) {
        throw std::out_of_range("Server time " + std::to_string(serverTimeRef) +
                                " ms lies outside years 1 to 9999; the clock keeps its reference");
    }
    auto& reference = Reference();
    reference._serverTime = serverTimeRef;
    reference._serverTimeRetrievalTime = GetRealtimeSinceStartupMillis();
}

std::int64_t AbsoluteTime::GetRealtimeSinceStartupMillis() { return DeviceOf().MonotonicMillis(); }

std::int64_t AbsoluteTime::GetUTCTimeMillis() {
    const auto& reference = Reference();
    // With server time 1000000 taken at counter 5000, a reading at counter 8000 gives 1003000.
    return reference._serverTime + (GetRealtimeSinceStartupMillis() - reference._serverTimeRetrievalTime);
}

MarkedDateTime AbsoluteTime::GetUtcTime() { return DateTimeUtil::FromUnixTime(GetUTCTimeMillis()); }

MarkedDateTime AbsoluteTime::GetLocalTime() {
    const std::int64_t utc = GetUTCTimeMillis();
    // The offset is asked for the anchored moment, not the device's own clock; 120 minutes become
    // 7200000 ms.
    const std::int64_t offset = static_cast<std::int64_t>(DeviceOf().UtcOffsetMinutes(utc)) * 60000;
    return MarkedDateTime::FromFieldsUnixMillis(utc + offset, DateTimeKind::Local);
}

std::int64_t AbsoluteTime::GetLocalTimeMillis() { return DateTimeUtil::ToUnixMillis(GetLocalTime()); }

MarkedDateTime AbsoluteTime::LastUtcMidnight() { return GetUtcTime().Date(); }

MarkedDateTime AbsoluteTime::UtcMidnight() { return LastUtcMidnight().AddDays(1); }

}  // namespace game
