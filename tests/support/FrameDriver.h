// Drives the frame loop in tests: owns a test clock and an engine, and ticks frames with a fixed
// delta. Tests advance time only through it and never sleep.
#pragma once

#include <functional>

#include "platform/engine/Engine.h"

namespace testsupport {

class FrameDriver {
public:
    static constexpr double kDefaultDelta = 1.0 / 60.0;

    FrameDriver();
    ~FrameDriver();

    platform::Engine& engine() { return engine_; }
    platform::TestClock& clock() { return clock_; }

    // Runs n frames, each dt seconds after the previous.
    void Tick(int frames = 1, double dt = kDefaultDelta);
    // Runs frames of dt until at least `seconds` of clock time have passed.
    void Advance(double seconds, double dt = kDefaultDelta);
    // Runs frames until the predicate holds; false when it still fails after maxFrames.
    // For waits on a loopback server's real-time answer, which take a few frames.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 2000, double dt = kDefaultDelta);

private:
    platform::TestClock clock_;
    platform::Engine engine_;
};

}  // namespace testsupport
