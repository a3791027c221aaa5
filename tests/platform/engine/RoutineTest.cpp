// Routines resume on later frames, wait on the frame clock and stop with their component.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// Drives small coroutines by hand, ticking the frame clock and comparing a log or counter after
// each step. A routine runs up to its first wait while it is being started, so each expected count
// includes one pass made before the first tick. Some routines are started through a component,
// which ties them to it, others directly on the engine's routine collection, whose Count shows
// what is still running.
class Host : public Component {};

// The coroutine keeps references, not copies, so the caller's log and flag must outlive its last
// resumption.
Routine Steps(std::vector<std::string>& log, bool& flag) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("frame");
    co_await WaitSeconds(1.0);
    log.push_back("second");
    // The predicate reads the flag again on later frames, so a change made between two ticks is
    // noticed.
    co_await WaitUntil([&] { return flag; });
    log.push_back("flag");
}

Routine Inner(std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back("inner");
    throw std::runtime_error("inner failed");
}

Routine Outer(std::vector<std::string>& log) {
    try {
        co_await Inner(log);
    } catch (const std::exception& e) {
        log.push_back(std::string("caught ") + e.what());
    }
}

Routine Forever(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

}  // namespace

TEST(Routines, RunToFirstWaitThenResumeOnTheFrameClock) {
    testsupport::FrameDriver frames;
    std::vector<std::string> log;
    bool flag = false;
    auto host = GameObject::Create("host")->AddComponent<Host>();
    host->StartRoutine(Steps(log, flag));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    frames.Tick();
    EXPECT_EQ(log.back(), "frame");
    // The one-second wait began in the previous tick, so these 59 frames fall just short of it;
    // two more make 61/60, about 1.017 s.
    frames.Tick(59, 1.0 / 60);  // 0.983 s
    EXPECT_EQ(log.back(), "frame");
    frames.Tick(2, 1.0 / 60);
    EXPECT_EQ(log.back(), "second");
    frames.Tick(5);
    EXPECT_EQ(log.back(), "second");
    flag = true;
    frames.Tick();
    EXPECT_EQ(log.back(), "flag");
    EXPECT_EQ(frames.engine().routines().Count(), 0u);
}

TEST(Routines, WaitSecondsFollowsTimeScale) {
    testsupport::FrameDriver frames;
    std::vector<std::string> log;
    bool flag = false;
    auto host = GameObject::Create("host")->AddComponent<Host>();
    host->StartRoutine(Steps(log, flag));
    frames.Tick();
    Time::SetTimeScale(2);
    // 31 frames of 1/60 s at scale 2 give about 1.033 s; unscaled they would give only 0.517 s,
    // and the wait would still be pending.
    frames.Tick(31, 1.0 / 60);  // just over 1 s of game time
    EXPECT_EQ(log.back(), "second");
}

TEST(Routines, NestedRoutineErrorReachesTheAwaitingRoutine) {
    testsupport::FrameDriver frames;
    std::vector<std::string> log;
    frames.engine().routines().Start(Outer(log));
    frames.Tick();
    // One tick covers both entries: Inner resumes, logs and throws, and Outer catches the error in
    // that same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "caught inner failed"}));
}

TEST(Routines, StopWithTheirComponent) {
    testsupport::FrameDriver frames;
    int disabledCount = 0, destroyedCount = 0;
    auto a = GameObject::Create("a");
    auto hostA = a->AddComponent<Host>();
    hostA->StartRoutine(Forever(disabledCount));
    auto b = GameObject::Create("b");
    auto hostB = b->AddComponent<Host>();
    hostB->StartRoutine(Forever(destroyedCount));
    frames.Tick(2);
    a->SetActive(false);
    GameObject::Destroy(b);
    frames.Tick(5);
    // One pass at the start plus two ticks makes 3; deactivating the object stops the routine
    // before the next frame.
    EXPECT_EQ(disabledCount, 3);
    EXPECT_EQ(destroyedCount, 4);  // the frame that carried out the destruction still resumed it once
    EXPECT_EQ(frames.engine().routines().Count(), 0u);
}

TEST(Routines, UncaughtErrorIsLoggedAndEndsOnlyThatRoutine) {
    testsupport::FrameDriver frames;
    testsupport::LogCapture capture;
    std::vector<std::string> log;
    int count = 0;
    frames.engine().routines().Start(Inner(log));
    frames.engine().routines().Start(Forever(count));
    frames.Tick(3);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "inner failed"));
    // One pass at the start plus three ticks: the other routine's failure on the first tick costs
    // this one no frame.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(frames.engine().routines().Count(), 1u);
}
