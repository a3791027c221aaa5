// The frame lights of the sevens machines and the flashing light they are made of: how long a flash
// runs for its cycles, what it does to the light's opacity, that a running flash ignores a new start,
// the endless flash and its smooth stop; and which hits flash the lights with the special sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/Sevens/SevensSlotsMachineDiodes.h"
#include "support/FrameDriver.h"

using game::FlashingAnimation;
using game::HitInfo;
using game::SevensSlotsMachineDiodes;
using game::SlotSymbol;
using platform::GameObject;
using platform::Ref;

namespace {

constexpr double kFrame = 1.0 / 100;

class Lights : public ::testing::Test {
protected:
    Ref<FlashingAnimation> MakeLight(float minAlpha = 0.2f, float maxAlpha = 1, bool fromMaximum = false) {
        auto object = GameObject::Create("Light");
        auto image = object->AddComponent<platform::Image>();
        auto light = object->AddComponent<FlashingAnimation>();
        light->image = image;
        light->minAlphaValue = minAlpha;
        light->maxAlphaValue = maxAlpha;
        if (fromMaximum) light->animationStartsFromValue = game::FlashingAnimStartAlphaValue::MAX;
        return light;
    }
    static float Alpha(const Ref<FlashingAnimation>& light) { return light->image->color().a; }

    // Seconds of game time until the light stops flashing (capped).
    double FlashLength(const Ref<FlashingAnimation>& light, double cap = 10) {
        double elapsed = 0;
        while (light->IsFlashing() && elapsed < cap) {
            frames.Tick(1, kFrame);
            elapsed += kFrame;
        }
        return elapsed;
    }
    std::size_t Played(const std::string& clip) {
        std::size_t n = 0;
        for (const auto& shot : frames.engine().Service<platform::Audio>().oneShots()) n += shot.clip == clip;
        return n;
    }

    testsupport::FrameDriver frames;
};

}  // namespace

TEST_F(Lights, AFlashRunsItsCyclesFromTheStartValueToTheOtherEndAndBack) {
    auto light = MakeLight(0.2f, 1.0f);
    light->StartAnimation(2, 0.4f);
    EXPECT_FLOAT_EQ(Alpha(light), 0.2f);
    frames.Tick(1, 0.2);  // half a cycle: at the other end
    EXPECT_NEAR(Alpha(light), 1.0f, 0.01);
    EXPECT_NEAR(FlashLength(light) + 0.2, 0.8, 0.03);
    EXPECT_NEAR(Alpha(light), 0.2f, 0.01);

    auto lit = MakeLight(0.0f, 1.0f, true);
    lit->StartAnimation(1, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(lit), 1.0f);
    EXPECT_NEAR(FlashLength(lit), 0.5, 0.03);
    EXPECT_NEAR(Alpha(lit), 1.0f, 0.01);
}

TEST_F(Lights, AStartWhileFlashingChangesNothing) {
    auto light = MakeLight();
    light->StartAnimation(1, 0.4f);
    frames.Tick(1, 0.3);
    const float alpha = Alpha(light);
    light->StartAnimation(5, 2.0f);  // would reset the opacity and run for 10 s
    EXPECT_FLOAT_EQ(Alpha(light), alpha);
    EXPECT_NEAR(FlashLength(light), 0.1, 0.03);
}

TEST_F(Lights, NoCountOrAZeroCountStartsNothing) {
    auto light = MakeLight();
    for (int cycles : {0, -2}) {
        light->StartAnimation(cycles, 0.4f);
        EXPECT_FALSE(light->IsFlashing()) << cycles;
    }
}

TEST_F(Lights, AnEndlessFlashStopsOnlyWhenKilledAndFadesBackToItsStartValue) {
    auto light = MakeLight(0.0f, 0.8f);
    light->StartAnimation(FlashingAnimation::Endless, 1.5f);
    frames.Advance(30, 0.05);
    EXPECT_TRUE(light->IsFlashing());
    frames.Tick(1, 0.4);
    ASSERT_GT(Alpha(light), 0.1f);
    const float alpha = Alpha(light);
    auto fade = light->SmoothlyKillAnimation();
    EXPECT_FALSE(light->IsFlashing());
    // The current opacity times half the cycle, undivided for a start value of 0.
    EXPECT_NEAR(fade.Duration(), alpha * 0.75, 1e-6);
    frames.Advance(fade.Duration() + 0.05, kFrame);
    EXPECT_NEAR(Alpha(light), 0.0f, 0.01);
}

// The lights' cycle is half the hit's duration less 0.1 s; a hit too short for that still flashes
// with a short positive cycle instead of a zero or negative one.
TEST_F(Lights, PremiumHitsFlashEveryLightForTheirCyclesWithTheSpecialSound) {
    SlotSymbol seven;
    seven.symbolName = "SEVEN";
    seven.isPremiumSymbol = true;
    struct Case {
        std::int32_t cycles;
        float hitDuration;
        double flash;
    } cases[] = {
        {2, 0.6f, 2 * 0.2},                                      // a line hit of the default length
        {3, 1.0f, 3 * 0.4},                                      // a scatter hit of the default length
        {2, 0.2f, 2 * FlashingAnimation::MinimumCycleDuration},  // 0.2 × 0.5 − 0.1 = 0
        {3, 0.05f, 3 * FlashingAnimation::MinimumCycleDuration}, // negative
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cycles) + " cycles of a hit of " + std::to_string(c.hitDuration) + " s");
        auto diodes = GameObject::Create("Diodes")->AddComponent<SevensSlotsMachineDiodes>();
        diodes->specialLineHitSound = platform::MakeClip("special");
        diodes->screenDiodes = {MakeLight(), MakeLight()};
        const auto specialBefore = Played("special");
        diodes->OnHit(HitInfo(&seven, {}, c.hitDuration), c.cycles, platform::MakeClip("line"));
        EXPECT_EQ(Played("special"), specialBefore + 1);
        EXPECT_TRUE(diodes->screenDiodes[1]->IsFlashing());
        EXPECT_NEAR(FlashLength(diodes->screenDiodes[0]), c.flash, 0.03);
        EXPECT_FALSE(diodes->screenDiodes[1]->IsFlashing());
    }
    EXPECT_EQ(Played("line"), 0u);
}

TEST_F(Lights, OtherHitsOnlyPlayTheLineHitSound) {
    SlotSymbol cherry;
    cherry.symbolName = "CHERRY";
    auto diodes = GameObject::Create("Diodes")->AddComponent<SevensSlotsMachineDiodes>();
    diodes->specialLineHitSound = platform::MakeClip("special");
    diodes->screenDiodes = {MakeLight()};
    diodes->OnHit(HitInfo(&cherry, {}, 0.6f), 2, platform::MakeClip("line"));
    diodes->OnHit(HitInfo(nullptr, {}, 0.6f), 3, platform::MakeClip("line"));
    EXPECT_EQ(Played("line"), 2u);
    EXPECT_EQ(Played("special"), 0u);
    EXPECT_FALSE(diodes->screenDiodes[0]->IsFlashing());
}
