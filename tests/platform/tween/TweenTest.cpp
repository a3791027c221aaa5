// Tweens advance on the frame clock: timing against frames, eases, delays, loops, the callback
// contract, time scale, and the rule that a tween ends with its target without calling back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

class Tweening : public ::testing::Test {
protected:
    Tween Move(float to, double seconds) {
        return Tweens::To<float>([this] { return x; }, [this](const float& v) { x = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }
    // Every callback of the tween, in the order they ran, runs of updates counted once.
    Tween Recorded(Tween t) {
        auto note = [this](std::string what) {
            return [this, what] {
                if (what != "update" || log.empty() || log.back() != "update") log.push_back(what);
            };
        };
        return t.OnStart(note("start"))
            .OnUpdate(note("update"))
            .OnStepComplete(note("step"))
            .OnComplete(note("complete"))
            .OnKill(note("kill"));
    }

    testsupport::FrameDriver frames;
    float x = 0;
    std::vector<std::string> log;
};

class Host : public Component {};

}  // namespace

// 0.3 s at 60 frames a second: still running at 0.283 s, done (exactly at its end value) at 0.317 s.
TEST_F(Tweening, EndsAfterItsDurationOnTheFrameClock) {
    auto t = Move(1, 0.3);
    frames.Tick(17);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(x, 17.0 / 60 / 0.3, 1e-4);
    frames.Tick(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(x, 1);
}

// A tween made during a frame first moves on the next frame, so it never gets the time of the frame
// that made it; its start value is read then, not when it was made.
TEST_F(Tweening, StartsOnTheFrameAfterItWasMade) {
    struct Maker : Component {
        std::function<void()> make;
        void Update() override {
            if (make) std::exchange(make, nullptr)();
        }
    };
    auto maker = GameObject::Create("maker")->AddComponent<Maker>();
    maker->make = [this] { Move(1, 1); };
    frames.Tick(1, 0.25);
    EXPECT_EQ(x, 0);
    x = 0.5f;  // changed before the tween's first step: it starts from here
    frames.Tick(1, 0.25);
    EXPECT_FLOAT_EQ(x, 0.5f + 0.5f * 0.25f);
}

TEST(Eases, CurvesRunFromZeroToOne) {
    struct Case {
        Ease ease;
        double half;
    };
    const double pi = std::acos(-1.0);
    const Case cases[] = {
        {Ease::Linear, 0.5},        {Ease::InSine, 1 - std::cos(pi / 4)}, {Ease::OutSine, std::sin(pi / 4)},
        {Ease::InOutSine, 0.5},     {Ease::InQuad, 0.25},                 {Ease::OutQuad, 0.75},
        {Ease::InOutQuad, 0.5},     {Ease::InCubic, 0.125},               {Ease::OutCubic, 0.875},
        {Ease::InOutCubic, 0.5},    {Ease::InQuart, 0.0625},              {Ease::OutQuart, 0.9375},
        {Ease::InOutQuart, 0.5},    {Ease::InCirc, 1 - std::sqrt(0.75)},  {Ease::OutCirc, std::sqrt(0.75)},
        {Ease::InOutCirc, 0.5},     {Ease::InBack, 0.5 * 0.5 * (2.70158 * 0.5 - 1.70158)},
        {Ease::OutBack, 1 - 0.5 * 0.5 * (2.70158 * 0.5 - 1.70158)}, {Ease::InOutBack, 0.5},
        {Ease::OutElastic, 1 + 0.5 / 32}, {Ease::InOutElastic, 0.5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Evaluate(c.ease, 0), 0);
        EXPECT_EQ(Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(Evaluate(c.ease, 0.5), c.half, 1e-9);
        EXPECT_EQ(Evaluate(c.ease, -1), 0);
        EXPECT_EQ(Evaluate(c.ease, 7), 1);
        EXPECT_EQ(Evaluate(c.ease, std::numeric_limits<double>::quiet_NaN()), 0);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8), 1);  // overshoots on the way
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.2), 1);  // and swings past its end
}

// A tween made without an ease takes the runner's default at the moment it is made.
TEST_F(Tweening, DefaultEaseIsReadWhenMade) {
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
    auto quad = Tweens::To<float>([this] { return x; }, [this](const float& v) { x = v; }, 1, 1);
    Tweens::SetDefaultEase(Ease::Linear);
    float y = 0;
    Tweens::Value(0, 1, 1, [&](float v) { y = v; });
    frames.Tick(2, 0.25);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    (void)quad;
}

TEST_F(Tweening, DelayHoldsTheStartAndCarriesTheRest) {
    auto t = Recorded(Move(1, 1).SetDelay(0.5));
    frames.Tick(1, 0.4);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t.Elapsed(), 0);
    frames.Tick(1, 0.4);  // 0.3 s past the delay
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update"}));
    EXPECT_NEAR(x, 0.3, 1e-6);
    EXPECT_DOUBLE_EQ(t.Duration(), 1);  // the delay is not part of it
}

// Loops: Restart jumps back to the start, Yoyo runs every second loop backwards; each loop's end is
// a step; the whole run is loops times the duration.
TEST_F(Tweening, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> samples;  // every 0.5 s
    };
    const Case cases[] = {
        {LoopType::Restart, 3, {0.5f, 0, 0.5f, 0, 0.5f, 1}},
        {LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        x = 0;
        int steps = 0;
        auto t = Move(1, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        EXPECT_DOUBLE_EQ(t.Duration(), c.loops);
        EXPECT_DOUBLE_EQ(t.Duration(false), 1);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            frames.Tick(1, 0.5);
            seen.push_back(x);
            if (i == 2) {
                EXPECT_DOUBLE_EQ(t.Elapsed(false), 0.5);
            }
        }
        EXPECT_EQ(seen, c.samples);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Tweening, EndlessLoopsRunUntilCompleted) {
    auto t = Recorded(Move(1, 1).SetLoops(-1));
    EXPECT_TRUE(std::isinf(t.Duration()));
    frames.Tick(41, 0.25);  // 10.25 s
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Complete();
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()), (std::vector<std::string>{"step", "complete", "kill"}));
}

// The callback contract: start, updates, the step, complete, then kill; Kill alone runs only OnKill;
// Complete runs everything before it returns; a later OnComplete replaces the earlier one; inside
// OnComplete the tween is still active but no longer playing.
TEST_F(Tweening, CallbacksRunInTheirOrder) {
    Recorded(Move(1, 0.5));
    frames.Tick(40);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "step", "complete", "kill"}));

    log.clear();
    auto killed = Recorded(Move(1, 0.5));
    frames.Tick();
    killed.Kill();
    killed.Kill();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "kill"}));

    log.clear();
    auto completed = Recorded(Move(2, 0.5));
    completed.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "step", "complete", "kill"}));
    EXPECT_EQ(x, 2);

    bool first = false, playingInside = true, activeInside = false;
    auto replaced = Move(3, 0.1).OnComplete([&] { first = true; });
    replaced.OnComplete([&] {
        playingInside = replaced.IsPlaying();
        activeInside = replaced.IsActive();
    });
    replaced.Kill(true);
    EXPECT_FALSE(first);
    EXPECT_FALSE(playingInside);
    EXPECT_TRUE(activeInside);
    EXPECT_EQ(x, 3);
}

TEST_F(Tweening, ScaledOrUnscaledTime) {
    float unscaled = 0;
    auto slow = Move(1, 1);
    Tweens::Value(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0.5);
    frames.Tick(2, 0.25);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(0);
    frames.Tick(2, 0.25);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 1);
    EXPECT_TRUE(slow.IsActive());
}

// A tween ends with its target, and calls nothing on the way out: neither after the object is gone
// nor in the frame its destruction was asked, even when that frame would have completed it.
TEST_F(Tweening, EndsSilentlyWithItsTarget) {
    struct Case {
        const char* name;
        bool destroyParent;
        int framesBefore;
    };
    const Case cases[] = {{"target destroyed", false, 3}, {"parent destroyed on the last frame", true, 5}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        x = 0;
        auto window = GameObject::Create("window");
        auto host = GameObject::Create("panel", window)->AddComponent<Host>();
        auto t = Recorded(Move(1, 0.1).SetTarget(*host));  // ends on frame 6 or 7
        frames.Tick(c.framesBefore);
        const float reached = x;
        log.clear();
        GameObject::Destroy(c.destroyParent ? window : host->gameObject().ref());
        frames.Tick(3);
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(t.IsComplete());
        EXPECT_EQ(x, reached);
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
    }
}

TEST_F(Tweening, KillByTargetObjectIdOrAll) {
    auto a = GameObject::Create("a");
    auto host = a->AddComponent<Host>();
    auto other = GameObject::Create("b")->AddComponent<Host>();
    int id = 0;
    Move(1, 1).SetTarget(*host);
    Move(1, 1).SetTarget(*a);
    auto survivor = Move(1, 1).SetTarget(*other);
    auto tagged = Move(1, 1).SetId(&id);
    EXPECT_EQ(Tweens::Kill(*host), 1);
    EXPECT_EQ(Tweens::Kill(*a), 1);
    EXPECT_EQ(Tweens::Kill(*host), 0);
    EXPECT_EQ(Tweens::KillById(&id), 1);
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_TRUE(survivor.IsActive());

    bool completed = false;
    survivor.OnComplete([&] { completed = true; });
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(x, 1);
}

// Nonsense durations end on the first step, a throwing callback is logged and the tween goes on,
// and an empty handle does nothing.
TEST_F(Tweening, BadInputIsHarmless) {
    testsupport::LogCapture logs;
    for (double d : {std::numeric_limits<double>::quiet_NaN(), -1.0, std::numeric_limits<double>::infinity()}) {
        x = 0;
        auto t = Move(1, d).SetDelay(std::numeric_limits<double>::quiet_NaN());
        frames.Tick();
        EXPECT_EQ(x, 1);
        EXPECT_FALSE(t.IsActive());
    }
    auto nan = Move(std::numeric_limits<float>::quiet_NaN(), 0.1);
    frames.Tick(10);
    EXPECT_TRUE(std::isnan(x));

    x = 0;
    int updates = 0;
    auto throwing = Move(1, 0.1).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("bad callback");
    });
    frames.Tick(10);
    EXPECT_EQ(x, 1);
    EXPECT_GT(updates, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Exception, "bad callback"));

    Tween none;
    none.SetEase(Ease::InQuad).OnComplete([] {}).Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0);
    (void)nan;
    (void)throwing;
}
