// Symbol views: binding by instance and by symbol (picture, height in rows, name), the hit and
// scatter pulses about the centre with the pivot put back, the hit without the pulse, the animator's
// own hit and its duration, and transparency.
#include "slots/presentation/symbols/KVSlotSymbolView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SymbolViewFixture.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "support/FrameDriver.h"

using game::KVSlotSymbolView;
using game::SlotSymbol;
using game::SlotSymbolInstance;
using platform::Ref;
using platform::Vector2;

namespace {

class SymbolView : public ::testing::Test {
protected:
    testsupport::FrameDriver frames;
    SlotSymbol seven{"Seven", "0,5", ""};
    SlotSymbol tower{"Tower", "0,5", ""};
    Ref<KVSlotSymbolView> view;

    SymbolView() {
        seven.image = "seven.png";
        tower.image = "tower.png";
        tower.symbolSize = 3;
        auto parent = platform::GameObject::Create("Layer");
        auto rect = parent->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({300, 600});
        view = symboltest::ViewTemplate({100, 80}).Instantiate(parent);
        view->rectTransform().SetAnchoredPosition({10, -40});
    }
    Vector2 Centre() const { return game::RectTransformExtensions::GetWorldPositionAtRectCenter(view->rectTransform()); }
    float Scale() const { return view->rectTransform().localScale().x; }
};

}  // namespace

TEST_F(SymbolView, BindingSetsPictureHeightAndName) {
    struct Case {
        const char* name;
        std::function<void(KVSlotSymbolView&)> bind;
        const char* sprite;
        float height;
        const char* objectName;
    };
    const SlotSymbolInstance sevenDrawn(seven);
    const Case cases[] = {
        {"instance", [&](KVSlotSymbolView& v) { v.Init(sevenDrawn); }, "seven.png", 80, "Seven"},
        {"tall instance", [&](KVSlotSymbolView& v) { v.Init(SlotSymbolInstance(tower)); }, "tower.png", 240, "Tower"},
        {"empty instance", [](KVSlotSymbolView& v) { v.Init(SlotSymbolInstance()); }, "", 0, "Unknown"},
        {"symbol", [&](KVSlotSymbolView& v) { v.Init(&tower); }, "tower.png", 240, "Tower"},
        {"no symbol", [](KVSlotSymbolView& v) { v.Init(static_cast<const SlotSymbol*>(nullptr)); }, "", 0, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->Init(sevenDrawn);
        c.bind(*view);
        EXPECT_EQ(view->symbolImage->sprite(), c.sprite);
        EXPECT_EQ(view->rectTransform().rect().size(), (Vector2{100, c.height}));
        EXPECT_EQ(view->gameObject().name(), c.objectName);
    }
    // Binding a bare symbol keeps the instance bound before.
    EXPECT_EQ(view->GetId(), sevenDrawn.InstanceId());
    view->Init(SlotSymbolInstance());
    EXPECT_EQ(view->GetId(), std::nullopt);
    EXPECT_EQ(view->Symbol(), nullptr);
}

// A pulse of d scales up to the peak over d / 2 and back over d / 2; a scatter pulse holds the peak
// through its middle third. The view scales about its centre, and its pivot and place on the screen
// are what they were once it is over.
TEST_F(SymbolView, PulsesScaleAboutTheCentreAndPutThePivotBack) {
    struct Sample {
        double at;
        float scale;
    };
    struct Case {
        const char* name;
        bool scatter;
        float duration;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"hit", false, 0.6f, {{0.15, -1}, {0.3, 1.2f}, {0.45, -1}}},
        {"scatter", true, 1.0f, {{0.2, -1}, {0.35, 1.2f}, {0.5, 1.2f}, {0.65, 1.2f}, {0.8, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->Init(SlotSymbolInstance(seven));
        const auto pivot = view->rectTransform().pivot();
        const auto place = view->rectTransform().position();
        const auto centre = Centre();
        int hits = 0, completions = 0;
        view->onSymbolHit = [&] { ++hits; };
        const auto start = frames.engine().time().time;
        if (c.scatter)
            view->StartScatterSymbolHitAnimation(c.duration, [&] { ++completions; });
        else
            view->StartSymbolHitAnimation(c.duration, [&] { ++completions; });
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(view->rectTransform().pivot(), (Vector2{0.5f, 0.5f}));
        for (const auto& sample : c.samples) {
            frames.Advance(start + sample.at - frames.engine().time().time);
            SCOPED_TRACE(sample.at);
            if (sample.scale > 0)
                EXPECT_NEAR(Scale(), sample.scale, 0.01);
            else
                EXPECT_TRUE(Scale() > 1.02f && Scale() < 1.18f) << Scale();
            EXPECT_NEAR(Centre().x, centre.x, 1e-3);
            EXPECT_NEAR(Centre().y, centre.y, 1e-3);
        }
        EXPECT_EQ(completions, 0);
        frames.Advance(start + c.duration + 0.05 - frames.engine().time().time);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(Scale(), 1);
        EXPECT_EQ(view->rectTransform().pivot(), pivot);
        EXPECT_NEAR(view->rectTransform().position().x, place.x, 1e-3);
        EXPECT_NEAR(view->rectTransform().position().y, place.y, 1e-3);
    }
}

TEST_F(SymbolView, WithoutTheBasePulseAHitStillSignalsAndCompletesAtOnce) {
    view->useBaseAnimation = false;
    int hits = 0, completions = 0;
    view->onSymbolHit = [&] { ++hits; };
    view->StartSymbolHitAnimation(0.6f, [&] { ++completions; });
    view->StartScatterSymbolHitAnimation(0.6f, [&] { ++completions; });
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(completions, 2);
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1);
    view->StartSymbolHitAnimation(0.6f);  // no completion to call
}

// A second hit while the first pulse runs once took the pulse's centre for the view's own pivot and
// left the view there, and the first hit's completion (which puts a lifted view back) never ran.
TEST_F(SymbolView, AHitDuringARunningPulseEndsItFirstAndKeepsThePivot) {
    view->Init(SlotSymbolInstance(seven));
    const auto pivot = view->rectTransform().pivot();
    int first = 0, second = 0;
    view->StartSymbolHitAnimation(0.6f, [&] { ++first; });
    frames.Advance(0.2);
    view->StartSymbolHitAnimation(0.6f, [&] { ++second; });
    EXPECT_EQ(first, 1);
    frames.Advance(0.7);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(view->rectTransform().pivot(), pivot);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

// The view's own hit: the trigger fires only when the state machine has a "LineHit" state, but the
// clip's length is the hit's duration whenever the view has its own hit animation and an animator.
TEST_F(SymbolView, AnimatorControlledHitAndItsDuration) {
    struct Case {
        const char* name;
        bool own;
        bool animator;
        bool lineHitState;
        bool fires;
        std::optional<float> time;
    };
    const Case cases[] = {
        {"own hit with its state", true, true, true, true, 1.5f},
        {"own hit without the state", true, true, false, false, 1.5f},
        {"base hit", false, true, true, false, std::nullopt},
        {"own hit without animator", true, false, true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<platform::RuntimeAnimatorController>();
        controller->animationClips = {{"idle", 1}, {"hit", 1.5f}};
        controller->states = {{"Idle", "idle"}};
        if (c.lineHitState) controller->states.push_back({"LineHit", "hit"});
        auto animator = view->gameObject().AddComponent<platform::Animator>(controller);
        view->animator = c.animator ? animator : Ref<platform::Animator>();
        view->hasAnimatorControlledHitAnimation = c.own;
        view->symbolHitAnimationClip = platform::AnimationClip{"hit", 1.5f};

        view->TryToStartAnimatorControlledHitAnimation();
        EXPECT_EQ(animator->firedTriggers().size(), c.fires ? 1u : 0u);
        EXPECT_EQ(animator->currentState(), c.fires ? "LineHit" : "Idle");
        EXPECT_EQ(view->GetLineHitAnimationTime(), c.time);
        platform::GameObject::Destroy(*animator);
        frames.Tick(1);
    }
}

TEST_F(SymbolView, TransparencyFadesOrIsSetAtOnce) {
    view->ChangeTransparency(0.2f, 0.5f);
    frames.Advance(0.25);
    EXPECT_GT(view->canvasGroup().alpha(), 0.2f);
    EXPECT_LT(view->canvasGroup().alpha(), 1.0f);
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(view->canvasGroup().alpha(), 0.2f);
    view->ChangeTransparencyInstant(0.7f);
    EXPECT_FLOAT_EQ(view->canvasGroup().alpha(), 0.7f);
}
