// The self-removing slot effect: fade in, lifetime from the clips or the custom time, fade out, the
// sound stopped (or left playing) and the object gone.
#include "slots/presentation/effects/KvSlotEffect.h"

#include <memory>

#include "EffectsFixture.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Material.h"

namespace effectstest {
namespace {

using game::KvSlotEffect;

class KvSlotEffectTest : public EffectsTest {
protected:
    // Builds an effect whose two possible lifetimes differ, so a test can tell which source was
    // used: the clips last 0.5 + 1 = 1.5 s, the custom time is 2 s. The material is also kept in
    // the fixture, and each call replaces it with a new one.
    Ref<KvSlotEffect> Effect(bool fromAnimator, bool stopSound) {
        auto object = GameObject::Create("Effect");
        auto controller = std::make_shared<platform::RuntimeAnimatorController>();
        controller->animationClips = {{"appear", 0.5f}, {"loop", 1}};
        controller->states = {{"Appear", "appear"}};
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->animator = object->AddComponent<platform::Animator>(controller);
        material = platform::MakeMaterial("glow");
        // Starts transparent, so an alpha of 1 later on shows that the fade-in reached the
        // material too.
        material->color.a = 0;
        effect->materialsToFade = {material};
        effect->sound = platform::MakeClip("free_spins");
        effect->getTimeFromAnimator = fromAnimator;
        effect->customAnimationTime = 2;
        effect->stopSoundOnDestroy = stopSound;
        return effect;
    }
    platform::MaterialPtr material;
};

TEST_F(KvSlotEffectTest, FadesInLivesItsLifetimeFadesOutAndRemovesItself) {
    struct Case {
        bool fromAnimator;
        bool stopSound;
        float lifetime;
    };
    for (const Case c : {Case{false, true, 2}, Case{true, true, 1.5f}, Case{false, false, 2}}) {
        SCOPED_TRACE(c.lifetime);
        SCOPED_TRACE(c.stopSound);
        auto effect = Effect(c.fromAnimator, c.stopSound);
        auto group = effect->canvasGroup;
        EXPECT_EQ(effect->IsCustomTime(), !c.fromAnimator);
        // The lifetime and the sound are checked after one frame, when the fade-in has barely
        // begun and alpha is still below 0.1.
        Tick();
        EXPECT_FLOAT_EQ(effect->Lifetime(), c.lifetime);
        EXPECT_LT(group->alpha(), 0.1f);
        ASSERT_NE(Sound("free_spins"), nullptr);
        EXPECT_TRUE(Sound("free_spins")->playing);
        // Just past the end of the fade-in, and well before either lifetime runs out.
        Advance(0.55);
        EXPECT_FLOAT_EQ(group->alpha(), 1);
        EXPECT_FLOAT_EQ(material->color.a, 1);

        // With a lifetime of 2 this advances 1.7 s, to about 2.25 s after the start; the fade-out
        // runs from 2 to 2.5 s. Advance rounds up to whole ticks, so the alpha is checked against
        // a range and not an exact value.
        Advance(c.lifetime - 0.55 + 0.25);  // halfway through the fade-out
        EXPECT_GT(group->alpha(), 0.05f);
        EXPECT_LT(group->alpha(), 0.6f);
        // The canvas group and the material fade in step, so their alphas match in the middle of
        // the fade as well.
        EXPECT_FLOAT_EQ(material->color.a, group->alpha());
        const double took = TicksUntil([&] { return !effect; });
        EXPECT_NEAR(took, 0.25, 0.05);
        // The record of the played sound outlives the effect, so its playing flag can still be
        // read here.
        EXPECT_EQ(Sound("free_spins")->playing, !c.stopSound);
        // The effect left this sound running, so the test stops it itself.
        if (!c.stopSound) Audio().Stop(platform::AudioChannel::InterfaceSounds, platform::MakeClip("free_spins"));
    }
}

// A sound someone else already stopped makes the stop fail: that is logged and the effect still goes.
TEST_F(KvSlotEffectTest, FailedSoundStopIsLoggedAndTheEffectStillGoes) {
    auto effect = Effect(false, true);
    // Replaces the helper's 2 s before the first tick, so the effect runs with the short lifetime.
    effect->customAnimationTime = 0.2f;
    Tick();
    // Stops the clip early, so the effect's own stop at the end finds nothing to stop and fails.
    Audio().Stop(platform::AudioChannel::InterfaceSounds, effect->sound);
    const double took = TicksUntil([&] { return !effect; });
    // The lifetime of 0.2 s plus a fade-out of 0.5 s: the failed stop must not delay the removal.
    // The tick before the measurement falls within the tolerance.
    EXPECT_NEAR(took, 0.7, 0.05);
    EXPECT_EQ(log.Count(platform::LogLevel::Exception), 1u);
}

}  // namespace
}  // namespace effectstest
