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

bool FrameDriver::TickUntil(const std::function<bool()>& done, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Tick(1, dt);
        // The test clock does not move with real time; yield the CPU so a loopback server thread
        // can answer between frames. This is not a wait on the clock under test.
        std::this_thread::yield();
    }
    return done();
}

}  // namespace testsupport
