// Steps awaiting streams, completion sources and frame-clock delays resume on the frame loop, and a
// stopped chain lets go of what it awaited.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Scheduling.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/Await.h"
#include "support/FrameDriver.h"

using namespace platform;

namespace {

// Chain writes here through a reference held in its coroutine frame, so the object has to outlive
// the routine's last resume.
struct Trace {
    std::vector<std::string> steps;
    std::string error;
};

// The subject and the completion source come in by value while the test drives its own copies, so
// this works only because copies share one state.
Routine Chain(Subject<int> values, CompletionSource<bool> gate, Trace& trace) {
    try {
        auto firstValue = Await(values.AsObservable());
        int first = co_await firstValue;
        trace.steps.push_back("value " + std::to_string(first));
        co_await WaitSeconds{2.0};
        trace.steps.push_back("delay");
        auto gateOpen = gate.Task();
        bool open = co_await gateOpen;
        trace.steps.push_back(open ? "gate open" : "gate shut");
        // Awaiting a failed stream rethrows its error inside the routine, so control jumps to the
        // catch and "not reached" is never recorded.
        auto failing = Await(Observable<int>::Throw(std::make_exception_ptr(std::runtime_error("boom"))));
        co_await failing;
        trace.steps.push_back("not reached");
    } catch (const std::exception& e) {
        trace.error = e.what();
    }
}

}  // namespace

TEST(Await, ChainResumesOnFramesAndRethrowsErrors) {
    testsupport::FrameDriver frames;
    Subject<int> values;
    CompletionSource<bool> gate;
    Trace trace;
    auto handle = frames.engine().routines().Start(Chain(values, gate, trace));

    frames.Tick(3);
    EXPECT_TRUE(trace.steps.empty());
    values.OnNext(7);
    values.OnNext(8);  // only the first value counts
    // The subscription ends with the first value, before the next frame runs, which is why 8
    // cannot replace 7.
    EXPECT_FALSE(values.HasObservers());
    frames.Tick();
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"value 7"}));

    // 1.9 seconds fall short of the 2.0 awaited; 0.2 more make 2.1 and let the delay end.
    frames.Advance(1.9);
    EXPECT_EQ(trace.steps.size(), 1u);
    frames.Advance(0.2);
    EXPECT_EQ(trace.steps.size(), 2u);

    gate.TrySetResult(true);
    // A completion source settles once: the second result is refused and the chain still sees
    // true.
    EXPECT_FALSE(gate.TrySetResult(false));
    frames.Tick(2);
    // The last step being the gate also shows that nothing was recorded after the failing await.
    EXPECT_EQ(trace.steps.back(), "gate open");
    EXPECT_EQ(trace.error, "boom");
    EXPECT_FALSE(frames.engine().routines().IsRunning(handle));
}

TEST(Await, StreamThatCompletesEmptyFailsTheStep) {
    testsupport::FrameDriver frames;
    std::string error;
    // The string is a parameter, not a capture: parameters live in the coroutine frame, while
    // captures would live in the lambda object and end with it.
    auto chain = [](std::string& out) -> Routine {
        try {
            auto empty = Await(Observable<int>::Empty());
            co_await empty;
        } catch (const AwaitedStreamEmpty& e) {
            out = e.what();
        }
    };
    frames.engine().routines().Start(chain(error));
    frames.Tick();
    EXPECT_EQ(error, "The awaited stream completed without a value");
}

TEST(Await, StoppingTheChainDropsItsSubscription) {
    testsupport::FrameDriver frames;
    Subject<int> values;
    auto chain = [](Subject<int> s) -> Routine {
        auto value = Await(s.AsObservable());
        co_await value;
    };
    auto handle = frames.engine().routines().Start(chain(values));
    // No frame has run yet, so Start itself carries the routine to its first await, where it
    // subscribes.
    EXPECT_TRUE(values.HasObservers());
    frames.engine().routines().Stop(handle);
    // The subscription goes within Stop, without waiting for a frame; a leftover one would leave
    // the subject holding an observer for a dead chain.
    EXPECT_FALSE(values.HasObservers());
}

TEST(Await, TimerAwaitedOnTheFrameClock) {
    testsupport::FrameDriver frames;
    bool fired = false;
    auto chain = [](bool& out) -> Routine {
        auto timer = Await(Timer(5.0));
        co_await timer;
        out = true;
    };
    frames.engine().routines().Start(chain(fired));
    // 4.9 of 5 seconds leave the chain waiting; the next 0.2 reach 5.1.
    frames.Advance(4.9);
    EXPECT_FALSE(fired);
    frames.Advance(0.2);
    EXPECT_TRUE(fired);
}
