// Observables, subjects, observable values and the frame-clock operators.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Scheduling.h"
#include "platform/rx/Subject.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {
// Pushes values, errors and completions through streams and records what subscribers receive.
// Plain subjects and observables deliver synchronously, so their results are checked right after
// the call. The timer, retry delay and main-thread operators depend on frames, so those tests
// create a FrameDriver first and advance it by hand. Fail wraps a message in an exception_ptr, the
// form in which errors travel through OnError.
std::exception_ptr Fail(const char* text) { return std::make_exception_ptr(std::runtime_error(text)); }
}  // namespace

TEST(Streams, ColdObservableRunsPerSubscription) {
    int runs = 0;
    auto source = Observable<int>::Create([&](const Observer<int>& o) {
        ++runs;
        o.OnNext(runs);
        o.OnCompleted();
        return Disposable();
    });
    std::vector<int> seen;
    source.Select([](int v) { return v * 10; }).Subscribe([&](int v) { seen.push_back(v); });
    source.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(runs, 2);
    // The first subscription sees run 1 mapped to 10, the second sees run 2 unmapped; a shared run
    // would have given both the same source value.
    EXPECT_EQ(seen, (std::vector<int>{10, 2}));
}

TEST(Streams, ObserverContractHoldsAfterEndAndDispose) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto sub = subject.Subscribe([&](int v) { seen.push_back(std::to_string(v)); });
    subject.OnNext(1);
    sub.Dispose();
    subject.OnNext(2);
    // The 2 sent after Dispose is missing, while the subject itself goes on and accepts the next
    // subscriber.
    EXPECT_EQ(seen, (std::vector<std::string>{"1"}));

    subject.Subscribe([&](int v) { seen.push_back(std::to_string(v)); }, {}, [&] { seen.push_back("done"); });
    subject.OnCompleted();
    subject.OnNext(3);
    // A late subscriber gets the end at once.
    subject.Subscribe({}, {}, [&] { seen.push_back("late done"); });
    // The 3 sent after completion reaches nobody.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "done", "late done"}));
}

TEST(Streams, UnhandledErrorIsLoggedNotThrown) {
    testsupport::LogCapture log;
    // Only a value handler is given, so the error has no receiver and must end up in the log
    // instead of leaving Subscribe as an exception.
    Observable<int>::Throw(Fail("nobody listens")).Subscribe([](int) {});
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "nobody listens"));
}

TEST(Streams, MappingFailureFailsTheStream) {
    std::string error;
    Observable<int>::Return(1)
        .Select([](int) -> int { throw std::runtime_error("bad map"); })
        .Subscribe([](int) {}, [&](std::exception_ptr e) {
            // An exception_ptr cannot be read directly; rethrowing it is how the handler gets at
            // the message.
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                error = x.what();
            }
        });
    EXPECT_EQ(error, "bad map");
}

TEST(Streams, DoAndFinallyRunInOrderAndFinallyFiresOnDispose) {
    std::vector<std::string> seen;
    auto sub = Subject<int>();
    auto d = sub.AsObservable()
                 .Do([&](int) { seen.push_back("do"); })
                 .Finally([&] { seen.push_back("finally"); })
                 .Subscribe([&](int) { seen.push_back("next"); });
    sub.OnNext(1);
    d.Dispose();
    // The second Dispose must do nothing: "finally" appears once in the expected list.
    d.Dispose();
    EXPECT_EQ(seen, (std::vector<std::string>{"do", "next", "finally"}));
}

TEST(ReactiveValue, NewSubscriberGetsCurrentAndEqualWriteIsSilent) {
    ReactiveProperty<long> coins(5);
    std::vector<long> seen;
    coins.Subscribe([&](long v) { seen.push_back(v); });
    coins.SetValue(5);
    coins.SetValue(7);
    coins.SetValue(7);
    // 5 arrives on subscribing, writing 5 again is silent, and of the two writes of 7 only the
    // first is reported.
    EXPECT_EQ(seen, (std::vector<long>{5, 7}));

    auto alias = coins;  // a second reference to the same value
    alias.SetValue(9);
    EXPECT_EQ(coins.Value(), 9);
    EXPECT_TRUE(alias.SameAs(coins));
    coins = ReactiveProperty<long>(1);  // rebinding leaves the old subscribers on the old value
    // The subscriber last saw the 9 written through the alias; the new property's 1 never reaches
    // it, because the subscription belongs to the value and not to the variable.
    EXPECT_EQ(seen.back(), 9);
    EXPECT_FALSE(alias.SameAs(coins));
}

TEST(FrameOperators, TimerFiresOnTheFrameClock) {
    testsupport::FrameDriver frames;
    int fired = 0;
    Timer(0.5).Subscribe([&](std::int64_t) { ++fired; });
    // 29 frames come to about 0.483 s, just under the half second; two more reach 0.517 s.
    frames.Tick(29, 1.0 / 60);
    EXPECT_EQ(fired, 0);
    frames.Tick(2, 1.0 / 60);
    EXPECT_EQ(fired, 1);
    // A further 60 frames show that the timer fires once and does not repeat.
    frames.Tick(60);
    EXPECT_EQ(fired, 1);
}

// Attempts are counted in all; the failure action runs after each, the last included; the delay is
// frame-clock time; the last failure is passed on.
TEST(FrameOperators, RetryWithDelayCountsAttemptsAndWaitsOnTheFrameClock) {
    testsupport::FrameDriver frames;
    int attempts = 0;
    auto failing = Observable<int>::Create([&](const Observer<int>& o) {
        ++attempts;
        o.OnError(Fail("down"));
        return Disposable();
    });
    int failures = 0;
    bool failed = false;
    // Three is the total number of attempts, not of retries after the first, so there are two
    // waits of 2 s between them.
    RetryWithDelay(failing, 3, 2.0, [&](std::exception_ptr) { ++failures; })
        .Subscribe([](int) {}, [&](std::exception_ptr) { failed = true; });
    // The first attempt runs inside Subscribe, before any frame.
    EXPECT_EQ(attempts, 1);
    frames.Advance(1.9);
    EXPECT_EQ(attempts, 1);
    // The clock now stands at 2.1 s, past the first wait. The next advance of 2.1 s covers the
    // second wait, which starts only when attempt two has failed.
    frames.Advance(0.2);
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(failed);
    frames.Advance(2.1);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(failures, 3);
    // The subscriber hears of the failure only after the third attempt; the two earlier ones went
    // to the failure action alone.
    EXPECT_TRUE(failed);
}

TEST(FrameOperators, RetryWithoutDelayRetriesSynchronousFailuresWithoutRecursion) {
    testsupport::FrameDriver frames;
    int attempts = 0;
    auto failsTwice = Observable<int>::Create([&](const Observer<int>& o) {
        // Attempts 1 and 2 fail and attempt 3 delivers 42, so the limit of 5 is not used up.
        if (++attempts < 3)
            o.OnError(Fail("again"));
        else {
            o.OnNext(42);
            o.OnCompleted();
        }
        return Disposable();
    });
    int value = 0;
    RetryWithDelay(failsTwice, 5, 0).Subscribe([&](int v) { value = v; });
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(value, 42);

    int many = 0;
    auto alwaysFails = Observable<int>::Create([&](const Observer<int>& o) {
        ++many;
        o.OnError(Fail("x"));
        return Disposable();
    });
    bool failed = false;
    // Every attempt fails inside its own subscribe call. If each retry were nested in the previous
    // one, 100000 of them could exhaust the stack, so the operator has to loop.
    RetryWithDelay(alwaysFails, 100000, 0).Subscribe([](int) {}, [&](std::exception_ptr) { failed = true; });
    EXPECT_EQ(many, 100000);
    EXPECT_TRUE(failed);
}

TEST(FrameOperators, DisposeCancelsAPendingRetry) {
    testsupport::FrameDriver frames;
    int attempts = 0;
    auto failing = Observable<int>::Create([&](const Observer<int>& o) {
        ++attempts;
        o.OnError(Fail("down"));
        return Disposable();
    });
    auto d = RetryWithDelay(failing, kRetryForever, 1.0).Subscribe([](int) {}, [](std::exception_ptr) {});
    frames.Advance(3.05);
    // One attempt on subscribing and one after each full second makes four by 3.05 s; the extra
    // 0.05 s keeps the third wait clear of rounding.
    EXPECT_EQ(attempts, 4);
    d.Dispose();
    frames.Advance(5);
    // A fifth attempt was pending when the subscription was disposed, and five more seconds do not
    // bring it.
    EXPECT_EQ(attempts, 4);
}

TEST(FrameOperators, ObserveOnMainThreadDeliversAtTheNextFrameInOrder) {
    testsupport::FrameDriver frames;
    Subject<int> subject;
    std::vector<int> seen;
    auto d = ObserveOnMainThread(subject.AsObservable()).Subscribe([&](int v) { seen.push_back(v); });
    std::thread worker([&] {
        subject.OnNext(1);
        subject.OnNext(2);
    });
    // Joining first means both values have been sent before the check, so an empty list proves
    // they are held for the next frame and not delivered on the worker thread.
    worker.join();
    EXPECT_TRUE(seen.empty());
    frames.Tick();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    subject.OnNext(3);
    d.Dispose();
    frames.Tick();
    // The 3 was sent before Dispose but still waiting for its frame, and disposing drops it.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

namespace {
class Owner : public Component {};
}  // namespace

TEST(FrameOperators, SubscriptionTiedToComponentEndsWithIt) {
    testsupport::FrameDriver frames;
    Subject<int> subject;
    int seen = 0;
    auto object = GameObject::Create("owner");
    auto owner = object->AddComponent<Owner>();
    subject.Subscribe([&](int) { ++seen; }).AddTo(*owner);
    subject.OnNext(1);
    GameObject::Destroy(object);
    // The destruction is given a frame to be carried out before the next value is sent.
    frames.Tick();
    subject.OnNext(2);
    EXPECT_EQ(seen, 1);
    // The subject must have let go of the observer, not merely skipped calling it.
    EXPECT_FALSE(subject.HasObservers());
}
