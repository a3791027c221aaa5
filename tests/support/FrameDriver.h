// Drives the frame loop in tests: owns a test clock and an engine, and ticks frames with a fixed
// delta. Tests advance time only through it and never sleep.
#pragma once

#include <chrono>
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
    // Runs frames until the predicate holds, yielding the CPU between frames so that a loopback
    // server's threads can answer; false when it still fails after `timeout` of real time (a bound so
    // that a fault fails the test instead of hanging it, never a wait the test relies on).
    bool TickUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(5000), double dt = kDefaultDelta);
    // TickUntil in zero-length frames: the wait for a loopback server's answer lets no game time pass,
    // so a delay or a timer the test checks afterwards stands where the test left it, however long the
    // machine took to answer.
    bool TickStillUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // Runs frames of dt until the predicate holds; false once `gameSeconds` of game time have passed
    // without it. The bound is the game's own, so a loaded machine takes longer but gets as far; the
    // real-time guard only ends a run that hangs (a predicate that blocks, a frame that never ends).
    bool TickUntilWithin(const std::function<bool()>& done, double gameSeconds, double dt = kDefaultDelta,
                         std::chrono::milliseconds guard = std::chrono::milliseconds(180000));

private:
    platform::TestClock clock_;
    platform::Engine engine_;
};

}  // namespace testsupport
