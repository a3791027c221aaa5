// The one clock the frame loop reads. The executables use the steady clock; tests use TestClock and
// advance it by hand, so nothing in a test ever waits for real time.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic nanoseconds since an arbitrary origin.
    virtual std::int64_t NowNanos() const = 0;
};

class SteadyClock final : public Clock {
public:
    std::int64_t NowNanos() const override;
};

class TestClock final : public Clock {
public:
    std::int64_t NowNanos() const override { return now_; }
    void AdvanceNanos(std::int64_t ns) { now_ += ns; }
    void AdvanceSeconds(double seconds);

private:
    std::int64_t now_ = 0;
};

}  // namespace platform
