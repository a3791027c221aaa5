/*
 * Clock readings are whole nanoseconds; the test clock rounds rather than truncates seconds, so
 * advancing by 0.0166 adds exactly 16,600,000.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>

namespace platform {

std::int64_t SteadyClock::NowNanos() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TestClock::AdvanceSeconds(double seconds) { now_ += static_cast<std::int64_t>(std::llround(seconds * 1e9)); }

}  // namespace platform
