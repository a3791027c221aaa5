// A sequence that waits out a start delay, then loops there and back for ever (the scrolling label's
// animation): the delay is waited once, each loop runs forwards then backwards, and a kill ends it.
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "support/FrameDriver.h"

using namespace platform;

// Catches a delay repeated on every loop, or a back loop that jumps to the start.
TEST(SequenceLoops, StartDelayOnceThenThereAndBackForEver) {
    testsupport::FrameDriver frames;
    float v = 0;
    auto move = Tweens::To<float>([&v] { return v; }, [&v](const float& n) { v = n; }, 100, 1).SetEase(Ease::Linear);
    bool killed = false;
    auto s = Tweens::NewSequence().Append(move).SetDelay(2).SetLoops(-1, LoopType::Yoyo).OnKill([&] { killed = true; });
    frames.Tick();  // made between frames: its first step is this frame
    const struct {
        int frames;
        float value;
    } samples[] = {{113, 0}, {6, 0}, {30, 50}, {30, 100}, {30, 50}, {30, 0}, {15, 25}, {45, 100}};
    for (const auto& sample : samples) {
        frames.Tick(sample.frames);
        EXPECT_NEAR(v, sample.value, 0.01) << "after " << frames.engine().time().time << " s";
    }
    EXPECT_TRUE(s.IsActive());
    s.Kill();
    EXPECT_TRUE(killed);
    frames.Tick(30);
    EXPECT_NEAR(v, 100, 0.01);
}
