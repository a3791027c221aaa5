#include "support/FrameDriver.h"

#include <chrono>
#include <thread>

namespace testsupport {

FrameDriver::FrameDriver() : engine_(clock_) {}

FrameDriver::~FrameDriver() = default;

void FrameDriver::Tick(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        clock_.AdvanceSeconds(dt);
        engine_.RunFrame();
    }
}

void FrameDriver::Advance(double seconds, double dt) {
    const auto target = clock_.NowNanos() + static_cast<std::int64_t>(seconds * 1e9);
    while (clock_.NowNanos() < target) Tick(1, dt);
}

bool FrameDriver::TickUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, double dt) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Tick(1, dt);
        std::this_thread::yield();
    }
    return true;
}

bool FrameDriver::TickStillUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    return TickUntil(done, timeout, 0);
}

bool FrameDriver::TickUntilWithin(const std::function<bool()>& done, double gameSeconds, double dt,
                                  std::chrono::milliseconds guard) {
    const auto until = clock_.NowNanos() + static_cast<std::int64_t>(gameSeconds * 1e9);
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (clock_.NowNanos() >= until || std::chrono::steady_clock::now() > deadline) return false;
        Tick(1, dt);
        std::this_thread::yield();
    }
    return true;
}

}  // namespace testsupport
