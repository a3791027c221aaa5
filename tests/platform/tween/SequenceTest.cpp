// Sequences: the timeline of appended, joined and inserted tweens, intervals and callbacks; the
// building rules; the ease and loops of the whole; the completion step replaced later; and the drop
// of the whole sequence when a nested tween's target goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

class Sequences : public ::testing::Test {
protected:
    Tween Move(float& v, float to, double seconds) {
        return Tweens::To<float>([&v] { return v; }, [&v](const float& n) { v = n; }, to, seconds).SetEase(Ease::Linear);
    }
    testsupport::FrameDriver frames;
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
};

class Host : public Component {};

}  // namespace

// a: 0 to 1 s; b joined: 0 to 0.5 s; a 0.5 s interval; a callback at 1.5 s; c: 1.5 to 2.5 s; and a
// callback inserted at 0.25 s. Sampled every 0.25 s.
TEST_F(Sequences, TimelineOfAppendJoinInsertAndCallbacks) {
    auto s = Tweens::NewSequence()
                 .Append(Move(a, 1, 1))
                 .Join(Move(b, 1, 0.5))
                 .AppendInterval(0.5)
                 .AppendCallback([&] { log.push_back("mid"); })
                 .Append(Move(c, 1, 1))
                 .InsertCallback(0.25, [&] { log.push_back("early"); })
                 .OnComplete([&] { log.push_back("done"); });
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);
    struct Sample {
        float a, b, c;
        std::vector<std::string> log;
    };
    const std::vector<Sample> expected = {
        {0.25f, 0.5f, 0, {"early"}},       {0.5f, 1, 0, {"early"}},          {0.75f, 1, 0, {"early"}},
        {1, 1, 0, {"early"}},              {1, 1, 0, {"early"}},             {1, 1, 0, {"early", "mid"}},
        {1, 1, 0.25f, {"early", "mid"}},   {1, 1, 0.5f, {"early", "mid"}},   {1, 1, 0.75f, {"early", "mid"}},
        {1, 1, 1, {"early", "mid", "done"}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "at " << (i + 1) * 0.25 << " s");
        frames.Tick(1, 0.25);
        EXPECT_FLOAT_EQ(a, expected[i].a);
        EXPECT_FLOAT_EQ(b, expected[i].b);
        EXPECT_FLOAT_EQ(c, expected[i].c);
        EXPECT_EQ(log, expected[i].log);
    }
    EXPECT_FALSE(s.IsActive());
}

// A nested tween takes its start value when the timeline reaches it, and once finished it leaves the
// value to whoever writes it next.
TEST_F(Sequences, NestedTweensStartWhenReachedAndThenLetGo) {
    Tweens::NewSequence().Append(Move(a, 10, 1)).Append(Move(a, 20, 1)).AppendInterval(1);
    frames.Tick(2, 0.25);
    EXPECT_FLOAT_EQ(a, 5);
    frames.Tick(4, 0.25);
    EXPECT_FLOAT_EQ(a, 15);
    frames.Tick(2, 0.25);
    EXPECT_FLOAT_EQ(a, 20);
    a = 3;  // during the interval
    frames.Tick(4, 0.25);
    EXPECT_FLOAT_EQ(a, 3);
}

// The loading-screen pattern: the show fade's completion step is replaced while it runs, so only the
// new step runs; and a show without animation completes at once, its step included.
TEST_F(Sequences, CompletionStepSetLaterReplacesTheFirst) {
    auto show = Tweens::NewSequence().Append(Move(a, 1, 0.25)).OnComplete([&] { log.push_back("shown"); });
    frames.Tick(1, 0.1);
    show.OnComplete([&] { log.push_back("hide"); });
    frames.Tick(3, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"hide"}));

    log.clear();
    auto instant = Tweens::NewSequence().Append(Move(b, 1, 0.25)).OnComplete([&] { log.push_back("shown"); });
    instant.Complete();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
}

TEST_F(Sequences, BuildingRulesAreEnforced) {
    testsupport::LogCapture logs;
    auto started = Move(a, 1, 1);
    frames.Tick();
    auto s = Tweens::NewSequence().Append(started);
    EXPECT_EQ(s.Duration(), 0);
    auto child = Move(b, 1, 1);
    s.Append(child).Append(child);  // the second time it already belongs to the sequence
    EXPECT_DOUBLE_EQ(s.Duration(), 1);
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);

    child.Kill();  // the sequence's now: nothing happens
    child.Complete();
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(b, 0);

    frames.Tick();
    s.AppendInterval(5);  // too late
    EXPECT_DOUBLE_EQ(s.Duration(), 1);
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);

    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

// The ease shapes the whole timeline; Restart loops replay the nested callbacks.
TEST_F(Sequences, EaseAndLoopsApplyToTheWhole) {
    Tweens::NewSequence().Append(Move(a, 1, 1)).SetEase(Ease::InQuad);
    int calls = 0, childCompletions = 0;
    Tweens::NewSequence()
        .Append(Move(b, 1, 1).OnComplete([&] { ++childCompletions; }))
        .InsertCallback(0.5, [&] { ++calls; })
        .SetLoops(3);
    frames.Tick(2, 0.25);
    EXPECT_FLOAT_EQ(a, 0.25f);
    frames.Tick(10, 0.25);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(childCompletions, 3);
    EXPECT_EQ(b, 1);
}

// A window's entry: when the window goes mid-entry, the whole sequence goes with it and none of its
// steps run (the entry's completion would otherwise release the input cover of a dead window).
TEST_F(Sequences, DroppedWhenANestedTargetGoes) {
    auto window = GameObject::Create("Window");
    window->AddComponent<RectTransform>();
    auto group = window->AddComponent<CanvasGroup>();
    auto panel = GameObject::Create("Panel", window)->AddComponent<RectTransform>();
    auto s = Tweens::NewSequence()
                 .Join(FadeTo(*group, 1, 0.3))
                 .Join(ScaleTo(*panel, 1, 0.3))
                 .OnComplete([&] { log.push_back("complete"); })
                 .OnKill([&] { log.push_back("kill"); });
    frames.Tick(5);
    GameObject::Destroy(window);
    frames.Tick(30);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

// Routines run before tweens within a frame: a routine waiting for a tween resumes the frame after
// the one in which the tween ended.
TEST_F(Sequences, WaitForTweenResumesTheFrameAfterTheEnd) {
    std::int64_t endedAt = 0, resumedAt = 0;
    auto t = Move(a, 1, 0.1).OnComplete([&] { endedAt = Time::frameCount(); });
    auto host = GameObject::Create("host")->AddComponent<Host>();
    host->StartRoutine([](Tween t, std::int64_t& at) -> Routine {
        co_await WaitForTween(t);
        at = Time::frameCount();
    }(t, resumedAt));
    frames.Tick(20);
    EXPECT_GT(endedAt, 0);
    EXPECT_EQ(resumedAt, endedAt + 1);
}
