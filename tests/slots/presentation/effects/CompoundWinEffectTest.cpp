// The win overlay: its stage, counting, automatic end, dismissal and closing fade, and the sounds it
// leaves fading when it is gone.
#include "slots/presentation/effects/CompoundWinEffect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "ui/animations/ImagesBasedCounter.h"
#include "ui/animations/StringToImagesConverter.h"
#include "EffectsFixture.h"

namespace effectstest {
namespace {

using game::CompoundWinEffect;
using platform::MakeClip;

class CompoundWinEffectTest : public EffectsTest {
protected:
    // Clip lengths: big 1, big finish 0.5, massive 2, massive finish 0.4, legendary 3.
    Ref<CompoundWinEffect> Overlay(std::int32_t stage, std::int64_t coins, bool wired = true) {
        auto object = GameObject::Create("CompoundWinEffect");
        object->AddComponent<platform::RectTransform>();
        if (!wired) {
            auto bare = object->AddComponent<CompoundWinEffect>();
            bare->Init(stage, coins);
            return bare;
        }
        object->AddComponent<platform::CanvasGroup>();
        auto controller = std::make_shared<platform::RuntimeAnimatorController>();
        controller->animationClips = {{"big", 1}, {"big_finish", 0.5f}};
        controller->states = {{"Idle", "big"}};
        animator = object->AddComponent<platform::Animator>(controller);
        auto counterObject = GameObject::Create("Counter", object);
        converter = counterObject->AddComponent<game::StringToImagesConverter>();
        for (char c : std::string("0123456789,"))
            converter->charactersConfiguration.push_back({static_cast<char16_t>(c), std::string("digit_") + c});
        counter = counterObject->AddComponent<game::ImagesBasedCounter>();
        counter->stringToImagesConverter = converter;
        auto containerObject = GameObject::Create("Container", object);
        container = containerObject->AddComponent<platform::RectTransform>();
        confetti = GameObject::Create("Confetti", object)->AddComponent<platform::UiParticle>(true);
        diamonds = GameObject::Create("Diamonds", object)->AddComponent<platform::UiParticle>(true);
        massiveConfetti = GameObject::Create("MassiveConfetti", object)->AddComponent<platform::UiParticle>(true);

        auto overlay = object->AddComponent<CompoundWinEffect>();
        overlay->counter = counter;
        overlay->container = container;
        overlay->animator = animator;
        overlay->bigWinAnimationClip = {"big", 1};
        overlay->bigWinFinishAnimationClip = {"big_finish", 0.5f};
        overlay->massiveWinAnimationClip = {"massive", 2};
        overlay->massiveWinFinishAnimationClip = {"massive_finish", 0.4f};
        overlay->legendaryWinAnimationClip = {"legendary", 3};
        overlay->bigWinConfettiParticles = {confetti};
        overlay->massiveWinConfettiParticles = massiveConfetti;
        overlay->legendaryWinDiamondsParticles = diamonds;
        overlay->bigWinSound = MakeClip("big_win");
        overlay->bigWinFinishSound = MakeClip("big_win_finish");
        overlay->massiveWinSound = MakeClip("massive_win");
        overlay->massiveWinFinishSound = MakeClip("massive_win_finish");
        overlay->legendaryWinSound = MakeClip("legendary_win");
        overlay->Init(stage, coins);
        return overlay;
    }

    float Alpha(const Ref<CompoundWinEffect>& overlay) {
        return overlay->GetComponent<platform::CanvasGroup>()->alpha();
    }

    Ref<platform::Animator> animator;
    Ref<game::StringToImagesConverter> converter;
    Ref<game::ImagesBasedCounter> counter;
    Ref<platform::RectTransform> container;
    Ref<platform::UiParticle> confetti, diamonds, massiveConfetti;
};

// The stage decides the animation parameter and the counting time; a negative stage is big, a stage
// past legendary is legendary.
TEST_F(CompoundWinEffectTest, StageSetsTheAnimationIndexAndTheCountingTime) {
    struct Case {
        std::int32_t given;
        std::int32_t stage;
        float countingTime;
    };
    for (const Case c : {Case{-1, 0, 1.25f}, Case{0, 0, 1.25f}, Case{1, 1, 2.9f}, Case{2, 2, 6}, Case{3, 3, 6}}) {
        SCOPED_TRACE(c.given);
        auto overlay = Overlay(c.given, 1000);
        Tick();
        EXPECT_EQ(overlay->Stage(), c.stage);
        EXPECT_FLOAT_EQ(overlay->GetCountingTime(), c.countingTime);
        EXPECT_EQ(animator->GetInteger(CompoundWinEffect::AnimationIndexParameter), c.stage);
        GameObject::Destroy(overlay->gameObject().ref());
        Tick();
    }
}

// Would catch stage cues that never come from the stage's clip events (only the fallback end), or an
// unknown cue name that stops the ones after it.
TEST_F(CompoundWinEffectTest, TheStageStatesClipEventsFireItsCuesAndTheAutomaticEnd) {
    auto overlay = Overlay(1, 1000);
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    controller->animationClips = {{"massive_stage", 0.6f,
                                   {{"NoSuchCue", 0.1f},
                                    {"PlayMassiveWinConfettiParticles", 0.3f},
                                    {"DestroyWithAnimationIncludesDelay", 0.5f}}}};
    controller->states = {{"Idle", ""}, {CompoundWinEffect::StageStateName(1), "massive_stage"}};
    animator->SetController(controller);
    Tick();
    EXPECT_EQ(animator->currentState(), "Stage1");
    Advance(0.2);
    EXPECT_FALSE(massiveConfetti->isPlaying());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "NoSuchCue"));
    Advance(0.15);
    EXPECT_TRUE(massiveConfetti->isPlaying());
    EXPECT_FALSE(overlay->EndTween().IsActive());
    Advance(0.2);
    EXPECT_TRUE(overlay->EndTween().IsActive()) << "the clip's end event did not start the automatic end";
}

// Would catch an overlay that the text view shows as an empty button instead of its stage and count.
TEST_F(CompoundWinEffectTest, TheTextViewShowsTheStageAndTheAmountCountedSoFar) {
    auto overlay = Overlay(1, 10000);
    Tick();
    Advance(1);
    const auto counting = overlay->TextViewLines();
    ASSERT_EQ(counting.size(), 1u);
    EXPECT_EQ(counting[0].rfind("MASSIVE WIN ", 0), 0u) << counting[0];
    EXPECT_NE(counting[0], "MASSIVE WIN 10,000");
    Advance(overlay->GetCountingTime());
    EXPECT_EQ(overlay->TextViewLines(), std::vector<std::string>{"MASSIVE WIN 10,000"});
}

// The first frame stops the particles, starts the big-win sound and counts from 0 to the coins won
// linearly over the counting time, written with grouped digits.
TEST_F(CompoundWinEffectTest, FirstFrameStopsParticlesAndCountsUpToTheWin) {
    auto overlay = Overlay(0, 123456);
    EXPECT_TRUE(confetti->isPlaying());
    Tick();
    EXPECT_FALSE(confetti->isPlaying());
    EXPECT_FALSE(diamonds->isPlaying());
    EXPECT_FALSE(massiveConfetti->isPlaying());
    EXPECT_EQ(InterfaceSoundsPlayed(), std::vector<std::string>{"big_win"});

    Advance(1.25 / 2);
    EXPECT_NEAR(static_cast<double>(counter->Value()), 123456 / 2.0, 123456 * 0.03);
    Advance(0.7);
    EXPECT_EQ(counter->Value(), 123456);
    EXPECT_EQ(converter->text(), "123,456");
    ASSERT_EQ(converter->CharacterImageViewInstances().size(), 7u);
    EXPECT_EQ(converter->CharacterImageViewInstances()[3]->Image()->sprite(), "digit_,");
}

// Nothing signals the end (no clip fires it, or a bare template): the overlay still ends on its
// timer, once the stage's clips have played, after the usual wait and fade.
TEST_F(CompoundWinEffectTest, EndsOnItsOwnWhenTheAnimationNeverSignalsTheEnd) {
    struct Case {
        bool wired;
        std::int32_t stage;
        double goneAfter;  // stage time + 3 s wait + 0.5 s fade
    };
    for (const Case c : {Case{true, 0, 1.5 + 3.5}, Case{true, 1, 3.4 + 3.5}, Case{false, 2, 3.5}}) {
        SCOPED_TRACE(c.stage);
        auto overlay = Overlay(c.stage, 5000, c.wired);
        const double took = TicksUntil([&] { return !overlay; });
        EXPECT_NEAR(took, c.goneAfter, 0.05);
    }
}

// The template's automatic end comes first: the wait and the fade run from there, and the overlay's
// own timer later changes nothing. Asked again while its fade waits, nothing changes either.
TEST_F(CompoundWinEffectTest, AutomaticEndWaitsThenFades) {
    auto overlay = Overlay(0, 5000);
    Advance(0.2);
    overlay->DestroyWithAnimationIncludesDelay();
    Advance(2);
    overlay->DestroyWithAnimationIncludesDelay();
    Advance(0.9);  // 3.1 s: still waiting
    EXPECT_FLOAT_EQ(Alpha(overlay), 1);
    Advance(0.2);  // 3.3 s: fading
    EXPECT_LT(Alpha(overlay), 1);
    EXPECT_GT(Alpha(overlay), 0);
    const double took = TicksUntil([&] { return !overlay; });
    EXPECT_NEAR(3.3 + took, 0.2 + 3 + 0.5, 0.05);
}

// Dismissals: during the automatic wait the fade starts at once over the full duration (the pending
// fade is gone); 0.2 s into the automatic fade the new fade takes the 0.3 s left; a second dismissal
// and an automatic end during a dismissal's fade change nothing.
TEST_F(CompoundWinEffectTest, DismissalFadesAtOnceAndRepeatsAreIgnored) {
    struct Case {
        const char* name;
        double autoEndAt;  // < 0: no automatic end asked for
        double dismissAt;
        double goneAfterDismissal;
    };
    for (const Case c : {Case{"during the wait", 0.1, 1.0, 0.5}, Case{"during the automatic fade", 0.1, 3.3, 0.3},
                         Case{"without an automatic end", -1, 0.5, 0.5}}) {
        SCOPED_TRACE(c.name);
        auto overlay = Overlay(0, 5000);
        double t = 0;
        if (c.autoEndAt >= 0) {
            Advance(c.autoEndAt);
            t = c.autoEndAt;
            overlay->DestroyWithAnimationIncludesDelay();
        }
        Advance(c.dismissAt - t);
        overlay->DestroyWithAnimationWithoutDelay();
        const auto fade = overlay->EndTween();
        Advance(0.1);
        overlay->DestroyWithAnimationWithoutDelay();
        overlay->DestroyWithAnimationIncludesDelay();
        EXPECT_TRUE(overlay->EndTween() == fade);
        const double took = TicksUntil([&] { return !overlay; });
        EXPECT_NEAR(0.1 + took, c.goneAfterDismissal, 0.05);
    }
}

// Removing the overlay leaves its stage sounds fading to silence over a second instead of cutting them.
TEST_F(CompoundWinEffectTest, RemovalFadesTheStageSoundsStillPlaying) {
    auto overlay = Overlay(1, 5000);
    Tick();
    overlay->PLayMassiveWinSound();
    overlay->DestroyWithAnimationWithoutDelay();
    TicksUntil([&] { return !overlay; });
    ASSERT_NE(Sound("big_win"), nullptr);
    EXPECT_NEAR(Sound("big_win")->volume, 0.7, 0.02);
    Advance(0.5);
    EXPECT_GT(Sound("massive_win")->volume, 0.05);
    EXPECT_LT(Sound("massive_win")->volume, 0.6);
    Advance(0.55);
    EXPECT_FLOAT_EQ(Sound("big_win")->volume, 0);
    EXPECT_FLOAT_EQ(Sound("massive_win")->volume, 0);
    EXPECT_TRUE(Sound("massive_win")->playing);
}

// The stage cues the clips fire: particles, sounds, and shakes of the container that settle back
// where they started after 0.8 of their stage clip.
TEST_F(CompoundWinEffectTest, StageCuesPlayParticlesSoundsAndShakes) {
    auto overlay = Overlay(2, 5000);
    Tick();
    overlay->PlayBigWinConfettiParticles();
    overlay->PlayMassiveWinConfettiParticles();
    overlay->PlayLegendaryWinDiamondsParticles();
    overlay->PlayBigWinFinishSound();
    overlay->PlayMassiveWinFinishSound();
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_TRUE(massiveConfetti->isPlaying());
    EXPECT_TRUE(diamonds->isPlaying());
    EXPECT_EQ(InterfaceSoundsPlayed(),
              (std::vector<std::string>{"big_win", "legendary_win", "big_win_finish", "massive_win_finish"}));

    struct Case {
        const char* name;
        void (CompoundWinEffect::*cue)();
        double duration;
        float strength;
    };
    for (const Case c : {Case{"massive", &CompoundWinEffect::PlayMassiveWinShakeAnim, 1.6, 10},
                         Case{"legendary", &CompoundWinEffect::PlayLegendaryWinShakeAnim, 2.4, 20}}) {
        SCOPED_TRACE(c.name);
        ((*overlay).*c.cue)();
        float furthest = 0;
        bool rotated = false;
        for (double t = 0; t < c.duration + 0.1; t += kDt) {
            Tick();
            furthest = std::max(furthest, std::abs(container->anchoredPosition().x));
            rotated = rotated || container->localRotationZ() != 0;
        }
        EXPECT_EQ(container->anchoredPosition(), platform::Vector2{});
        EXPECT_FLOAT_EQ(container->localRotationZ(), 0);
        EXPECT_GT(furthest, 0);
        EXPECT_LE(furthest, c.strength + 0.01f);
        EXPECT_TRUE(rotated);
    }
    EXPECT_NEAR(overlay->DoShakeAnim(1.2f, 10, 2, 20).Duration(), 1.2, 1e-6);
}

}  // namespace
}  // namespace effectstest
