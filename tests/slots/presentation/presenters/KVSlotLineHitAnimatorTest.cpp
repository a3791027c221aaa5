// What every line presenter shares: how each kind animates a hit's views (lifted or not, own hit
// state, hit event, pulse, line), the hit's duration from the views' own clips, the dimming of the
// other symbols over exactly that duration, and a routine that ends at once without hits.
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

#include <functional>
#include <memory>

#include "HitPresenterFixture.h"
#include "platform/toolkit/Animator.h"
#include "slots/presentation/presenters/KVSlotMultiwaysLineHitAnimator.h"
#include "slots/presentation/presenters/KVSlotNormalLineHitAnimator.h"
#include "slots/presentation/presenters/KVSlotScatterLineHitAnimator.h"
#include "slots/presentation/presenters/KvSlotClusterLineHitAnimator.h"
#include "slots/presentation/presenters/KvSlotLineGroupHitAnimator.h"
#include "slots/presentation/presenters/KvSlotScatterHitAnimator.h"

using namespace presentertest;
using namespace game;

namespace {

class LinePresenters : public HitPresenterTest {
protected:
    // Gives the view its own hit state; with a clip its length is the view's hit duration.
    Ref<platform::Animator> OwnHitState(int reel, int row, std::optional<float> clip = std::nullopt) {
        auto controller = std::make_shared<platform::RuntimeAnimatorController>();
        controller->animationClips = {{"idle", 1}, {"hit", clip.value_or(1)}};
        controller->states = {{"Idle", "idle"}, {"LineHit", "hit"}};
        auto view = At(reel, row);
        auto animator = view->gameObject().AddComponent<platform::Animator>(controller);
        view->animator = animator;
        view->hasAnimatorControlledHitAnimation = true;
        if (clip) view->symbolHitAnimationClip = platform::AnimationClip{"hit", *clip};
        return animator;
    }
    float MinAlphaOfAll() const {
        float alpha = 1;
        for (int reel = 0; reel < kReels; ++reel)
            for (int row = 0; row < kRows; ++row) alpha = std::min(alpha, Alpha(reel, row));
        return alpha;
    }
};

}  // namespace

TEST_F(LinePresenters, EachKindAnimatesTheHitsViewsItsOwnWay) {
    struct Case {
        const char* name;
        std::function<Ref<KVSlotLineHitAnimator>()> make;
        bool lifts;
        bool ownState;
        int hitEvents;
        bool pulses;
        bool drawsLine;
    };
    const Case cases[] = {
        {"pay lines", [&] { return Ref<KVSlotLineHitAnimator>(Presenter<KVSlotNormalLineHitAnimator>()); }, true, true, 1,
         true, true},
        {"ways", [&] { return Ref<KVSlotLineHitAnimator>(Presenter<KVSlotMultiwaysLineHitAnimator>()); }, true, true, 1,
         true, false},
        {"scatter lines", [&] { return Ref<KVSlotLineHitAnimator>(Presenter<KVSlotScatterLineHitAnimator>()); }, false,
         false, 1, true, false},
        {"clusters", [&] { return Ref<KVSlotLineHitAnimator>(Presenter<KvSlotClusterLineHitAnimator>()); }, false, true,
         1, true, false},
        {"clusters, own state only",
         [&] {
             auto p = Presenter<KvSlotClusterLineHitAnimator>();
             p->useBaseAnimation = false;
             return Ref<KVSlotLineHitAnimator>(p);
         },
         false, true, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hits.clear();
        auto animator = OwnHitState(0, 1);
        auto presenter = c.make();
        now = 0;
        Run(presenter->ShowLineHits({LineHit(middle, 3, a)}, grid));
        AdvanceTo(0.3);
        EXPECT_EQ(Lifted(0, 1), c.lifts);
        EXPECT_EQ(Lifted(2, 1), c.lifts);
        EXPECT_EQ(animator->firedTriggers().size(), c.ownState ? 1u : 0u);
        EXPECT_EQ(HitsOf(0, 1), c.hitEvents);
        EXPECT_EQ(HitsOf(1, 1), c.hitEvents);
        EXPECT_EQ(HitsOf(3, 1), 0);
        EXPECT_NEAR(At(1, 1)->rectTransform().localScale().x, c.pulses ? 1.2f : 1.0f, 0.01);
        EXPECT_EQ(LinesShown(), c.drawsLine ? 1u : 0u);
        RunToEnd();
        EXPECT_TRUE(done);
        EXPECT_FALSE(Lifted(0, 1));
        EXPECT_EQ(LinesShown(), 0u);
        platform::GameObject::Destroy(*animator);
        platform::GameObject::Destroy(presenter->gameObject().ref());
        Tick();
    }
}

// One view with a 1.5 s hit clip sets the duration of the whole hit: every view pulses for 1.5 s, the
// others are dimmed to 0.4 after a sixth of it and are back to full opacity exactly when it ends.
// Without dimming no opacity changes at all.
TEST_F(LinePresenters, TheLongestOwnClipSetsTheHitsDurationAndTheDim) {
    for (const bool dim : {true, false}) {
        SCOPED_TRACE(dim ? "dimmed" : "not dimmed");
        OwnHitState(2, 1, 1.5f);
        auto presenter = Presenter<KVSlotNormalLineHitAnimator>(dim);
        std::vector<float> durations;
        presenter->OnLineHitObservable().Subscribe([&](const HitInfo& hit) { durations.push_back(hit.AnimationDuration()); });
        now = 0;
        float minAlpha = 1;
        Run(presenter->ShowLineHits({LineHit(middle, 3, a)}, grid));
        const auto sample = [&](double at) {
            while (now < at - 1e-9) {
                Tick();
                minAlpha = std::min(minAlpha, MinAlphaOfAll());
            }
        };
        sample(0.26);
        EXPECT_FLOAT_EQ(Alpha(0, 0), dim ? 0.4f : 1.0f);
        EXPECT_FLOAT_EQ(Alpha(0, 1), 1.0f);
        sample(0.75);
        EXPECT_NEAR(At(0, 1)->rectTransform().localScale().x, 1.2f, 0.01);  // the peak of a 1.5 s pulse
        sample(1.24);
        EXPECT_FLOAT_EQ(Alpha(4, 2), dim ? 0.4f : 1.0f);
        sample(1.51);
        EXPECT_FLOAT_EQ(Alpha(4, 2), 1.0f);
        EXPECT_FLOAT_EQ(At(0, 1)->rectTransform().localScale().x, 1.0f);
        RunToEnd();
        EXPECT_NEAR(now, 1.52, 0.025);
        EXPECT_EQ(durations, std::vector<float>{1.5f});
        EXPECT_FLOAT_EQ(minAlpha, dim ? 0.4f : 1.0f);
        // The hit's own views are never dimmed.
        EXPECT_FLOAT_EQ(Alpha(1, 1), 1.0f);
        At(2, 1)->hasAnimatorControlledHitAnimation = false;
        platform::GameObject::Destroy(presenter->gameObject().ref());
        Tick();
    }
}

TEST_F(LinePresenters, WithoutHitsTheRoutinesEndAtOnce) {
    const std::function<platform::Routine()> routines[] = {
        [&] { return Presenter<KVSlotNormalLineHitAnimator>()->ShowLineHits({}, grid); },
        [&] { return Presenter<KVSlotMultiwaysLineHitAnimator>()->ShowLineHits({}, grid); },
        [&] { return Presenter<KVSlotScatterLineHitAnimator>()->ShowLineHits({}, grid); },
        [&] { return Presenter<KvSlotClusterLineHitAnimator>()->ShowLineHits({}, grid); },
        [&] { return Presenter<KvSlotLineGroupHitAnimator>()->ShowLineHits({}, grid); },
        [&] { return Presenter<KvSlotScatterHitAnimator>()->ShowScatterHits({}, grid); },
    };
    for (const auto& routine : routines) {
        Run(routine());
        EXPECT_TRUE(done);
    }
}

// A presenter removed with its scene mid-hit stops there: its line goes and nothing more is published.
TEST_F(LinePresenters, APresenterDestroyedMidHitPublishesNoMore) {
    auto presenter = Presenter<KVSlotNormalLineHitAnimator>();
    int published = 0;
    presenter->OnLineHitObservable().Subscribe([&](const HitInfo&) { ++published; });
    Run(presenter->ShowLineHits({LineHit(middle, 3, a), LineHit(top, 3, a)}, grid));
    AdvanceTo(0.3);
    platform::GameObject::Destroy(presenter->gameObject().ref());
    RunToEnd(3);
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(done);
    EXPECT_EQ(LinesShown(), 0u);
}
