// The countdown component ticked by the frame loop on the test clock, with the server-anchored clock
// set from a server time: what it publishes, in which frame, and what a new start replaces.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "support/FrameDriver.h"
#include "ui/widgets/CountdownTimer.h"

using namespace game;
using namespace std::chrono_literals;

namespace {

// 2024-03-10 12:00:00 UTC.
constexpr std::int64_t kServerNow = 1710072000000;
// Frames of a quarter second: exact in binary, so four frames make one tick of 1 s.
constexpr double kDt = 0.25;

class Countdown : public ::testing::Test {
protected:
    Countdown() {
        AbsoluteTime::UpdateTimeReference(kServerNow);
        object = platform::GameObject::Create("Timer");
        timer = object->AddComponent<CountdownTimer>();
        // The streams and the editor handlers, in the order heard, with the frame each came in.
        timer->OnCountDownStarted().Subscribe([this](platform::Unit) { Note("start"); });
        timer->OnTick().Subscribe([this](std::chrono::milliseconds left) { Note("tick " + std::to_string(left.count())); });
        timer->OnCountDownComplete().Subscribe([this](platform::Unit) { Note("complete"); });
        timer->onTick = [this](std::chrono::milliseconds left) { Note("onTick " + std::to_string(left.count())); };
        timer->onCountdownCompleted = [this] { Note("onCountdownCompleted"); };
        frames.Tick(1, kDt);
        events.clear();
    }
    void Note(const std::string& what) { events.push_back(std::to_string(frames.engine().time().frameCount) + " " + what); }
    // That far from the server-anchored now.
    static MarkedDateTime ServerTimeIn(std::int64_t millis) {
        return MarkedDateTime::FromFieldsUnixMillis(AbsoluteTime::GetUTCTimeMillis() + millis, DateTimeKind::Utc);
    }
    std::string Frame(int offset) { return std::to_string(frames.engine().time().frameCount + offset) + " "; }

    testsupport::FrameDriver frames;
    platform::Ref<platform::GameObject> object;
    platform::Ref<CountdownTimer> timer;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(Countdown, StartsThatAreAlreadyOverCompleteOnceWithoutStartOrTick) {
    struct Case {
        const char* name;
        std::function<void(CountdownTimer&)> start;
    };
    const Case cases[] = {
        {"end time passed", [](CountdownTimer& t) { t.StartCountdown(ServerTimeIn(-5000), 1.0f); }},
        {"end time now", [](CountdownTimer& t) { t.StartCountdown(ServerTimeIn(0), 1.0f); }},
        {"duration 0", [](CountdownTimer& t) { t.StartCountdown(std::int64_t{0}); }},
        {"negative duration", [](CountdownTimer& t) { t.StartCountdown(std::int64_t{-30}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const std::string now = Frame(0);
        c.start(*timer);
        EXPECT_EQ(events, (std::vector<std::string>{now + "complete", now + "onCountdownCompleted"}));
        EXPECT_FALSE(timer->DuringCountdown());
        frames.Tick(20, kDt);
        EXPECT_EQ(events.size(), 2u) << "nothing follows";
    }
}

TEST_F(Countdown, TicksEverySecondAndCompletesInTheFrameOfTheLastTick) {
    const std::string f = Frame(0);
    timer->StartCountdown(ServerTimeIn(2500), 1.0f);
    EXPECT_TRUE(timer->DuringCountdown());
    frames.Tick(12, kDt);
    const std::string f1 = Frame(-8), f2 = Frame(-4), f3 = Frame(0);
    EXPECT_EQ(events, (std::vector<std::string>{f + "start", f + "tick 2500", f + "onTick 2500",  //
                                                f1 + "tick 1500", f1 + "onTick 1500",             //
                                                f2 + "tick 500", f2 + "onTick 500",               //
                                                f3 + "tick -500", f3 + "onTick -500",             //
                                                f3 + "complete", f3 + "onCountdownCompleted"}));
    EXPECT_FALSE(timer->DuringCountdown());
}

// Ticks count unscaled time, and the time left is read on the server-anchored clock: a faster game
// and a device clock moved by the player change nothing.
TEST_F(Countdown, TicksFollowUnscaledTimeOnTheServerClock) {
    frames.engine().SetTimeScale(4);
    frames.engine().Service<platform::Device>().SetUtcNowMillis(kServerNow + 86400000);
    timer->StartCountdown(ServerTimeIn(3000), 1.0f);
    frames.Tick(4, kDt);
    EXPECT_EQ(events.back(), Frame(0) + "onTick 2000");
    EXPECT_EQ(events.size(), 5u);

    // A clock of the caller's choosing replaces the server's.
    std::int64_t own = 0;
    timer->StartCountdown(MarkedDateTime::FromFieldsUnixMillis(10000, DateTimeKind::Utc), 1.0f,
                          [&own] { return MarkedDateTime::FromFieldsUnixMillis(own, DateTimeKind::Utc); });
    EXPECT_EQ(events.back(), Frame(0) + "onTick 10000");
    own = 10000;
    frames.Tick(4, kDt);
    EXPECT_EQ(events.back(), Frame(0) + "onCountdownCompleted");
}

TEST_F(Countdown, AnInactiveTimerPausesAndTicksAtOnceWhenActiveAgain) {
    timer->StartCountdown(ServerTimeIn(10000), 1.0f);
    object->SetActive(false);
    events.clear();
    frames.Tick(10, kDt);  // 2.5 s with no frames for the timer
    EXPECT_TRUE(events.empty());
    object->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{Frame(0) + "tick 7500", Frame(0) + "onTick 7500"}));

    // Back after the end: the fresh tick shows the overrun and completes with it.
    object->SetActive(false);
    frames.Tick(40, kDt);
    events.clear();
    object->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{Frame(0) + "tick -2500", Frame(0) + "onTick -2500", Frame(0) + "complete",
                                                Frame(0) + "onCountdownCompleted"}));
}

TEST_F(Countdown, ADurationCompletesOnceAfterItsGameTimeAndANewOneReplacesIt) {
    timer->StartCountdown(std::int64_t{1000});
    frames.Tick(2, kDt);
    timer->StartCountdown(std::int64_t{1000});  // restarted half-way: the first one never fires
    frames.Tick(3, kDt);
    EXPECT_TRUE(timer->DuringCountdown());
    frames.Tick(1, kDt);
    EXPECT_EQ(events, (std::vector<std::string>{Frame(-6) + "start", Frame(-4) + "start", Frame(0) + "complete",
                                                Frame(0) + "onCountdownCompleted"}));
    frames.Tick(20, kDt);
    EXPECT_EQ(events.size(), 4u);
}

// Fault mended: a one-shot countdown still pending when a ticking countdown started kept running and
// completed the ticking one early.
TEST_F(Countdown, ATickingStartCancelsAPendingOneShot) {
    timer->StartCountdown(std::int64_t{1000});
    timer->StartCountdown(ServerTimeIn(3000), 1.0f);
    frames.Tick(8, kDt);
    EXPECT_TRUE(timer->DuringCountdown()) << "the one-shot's second has passed";
    EXPECT_EQ(events.back(), Frame(0) + "onTick 1000");
    frames.Tick(4, kDt);
    EXPECT_EQ(events.back(), Frame(0) + "onCountdownCompleted");
    EXPECT_EQ(std::count(events.begin(), events.end(), Frame(0) + "complete"), 1);
}

// Fault mended: completion used to clear the running flag after telling its listeners, so a listener
// that started the next countdown (the next day's, say) had it stopped at once.
TEST_F(Countdown, AListenerMayStartTheNextCountdownFromTheCompletion) {
    bool restarted = false;
    timer->onCountdownCompleted = [&] {
        if (std::exchange(restarted, true)) return;
        timer->StartCountdown(ServerTimeIn(5000), 1.0f);
    };
    timer->StartCountdown(ServerTimeIn(1000), 1.0f);
    frames.Tick(4, kDt);
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(timer->DuringCountdown());
    EXPECT_EQ(events.back(), Frame(0) + "onTick 5000");
    frames.Tick(4, kDt);
    EXPECT_EQ(events.back(), Frame(0) + "onTick 4000");
}
