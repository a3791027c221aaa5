// The multiplier badge: entry and exit, values recorded while shown, compound pictures by value, and
// the line-hit animation that Hide waits for.
#include "slots/presentation/effects/KVSlotMultiplierIndicator.h"

#include "EffectsFixture.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"

namespace effectstest {
namespace {

using game::KVSlotMultiplierIndicator;

class MultiplierIndicatorTest : public EffectsTest {
protected:
    Ref<KVSlotMultiplierIndicator> Badge(bool compound) {
        auto object = GameObject::Create("Multiplier");
        object->SetActive(false);
        rect = object->AddComponent<platform::RectTransform>();
        auto badge = object->AddComponent<KVSlotMultiplierIndicator>();
        badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        badge->multiplierImage = object->AddComponent<platform::Image>();
        badge->multiplierImage->SetSprite("x_plain");
        badge->isCompoundMultiplier = compound;
        badge->multipliersConfig = {{2, "x2"}, {3, "x3"}};
        badge->particles = GameObject::Create("Particles")->AddComponent<platform::ParticleSystem>();
        auto hitObject = GameObject::Create("Hit", object);
        hit = hitObject->AddComponent<platform::RectTransform>();
        badge->lineHitAnimation = hitObject->AddComponent<game::KvSlotRewardMultiplierLineHitAnimation>();
        badge->lineHitAnimation->animationObject = hit;
        return badge;
    }
    // Runs the routine to its end; the seconds it took.
    double RunToEnd(platform::Routine routine) {
        bool done = false;
        Run(std::move(routine), done);
        return TicksUntil([&] { return done; }, 10);
    }

    Ref<platform::RectTransform> rect;
    Ref<platform::RectTransform> hit;
};

TEST_F(MultiplierIndicatorTest, ShowRecordsValuesAndHideForgetsThem) {
    auto badge = Badge(true);
    EXPECT_NEAR(RunToEnd(badge->Show(2)), 0.5, 0.05);
    EXPECT_TRUE(badge->IsVisible());
    EXPECT_EQ(badge->multiplierImage->sprite(), "x2");
    EXPECT_EQ(rect->localScale(), platform::Vector3::one());
    EXPECT_FLOAT_EQ(badge->canvasGroup->alpha(), 1);

    EXPECT_LT(RunToEnd(badge->Show(2)), 0.02);  // the value shown: nothing
    EXPECT_LT(RunToEnd(badge->Show(3)), 0.02);  // a new value while up: recorded, picture kept
    EXPECT_EQ(badge->LastValue(), 3);
    EXPECT_EQ(badge->multiplierImage->sprite(), "x2");

    EXPECT_NEAR(RunToEnd(badge->Hide()), 0.5, 0.05);
    EXPECT_FALSE(badge->IsVisible());
    EXPECT_FALSE(badge->LastValue().has_value());
    EXPECT_LT(RunToEnd(badge->Hide()), 0.02);  // hidden already

    EXPECT_NEAR(RunToEnd(badge->Show(3)), 0.5, 0.05);  // after Hide the same value shows again
    EXPECT_EQ(badge->multiplierImage->sprite(), "x3");
}

TEST_F(MultiplierIndicatorTest, PlainBadgeKeepsItsPictureAndCompoundBadgeStaysHiddenForAnUnknownValue) {
    auto plain = Badge(false);
    RunToEnd(plain->Show(7));
    EXPECT_TRUE(plain->IsVisible());
    EXPECT_EQ(plain->multiplierImage->sprite(), "x_plain");

    auto compound = Badge(true);
    EXPECT_LT(RunToEnd(compound->Show(5)), 0.02);
    EXPECT_FALSE(compound->IsVisible());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "MISSING CONFIGURATION FOR MULTIPLIER VALUE: 5!"));
}

// A line hit punches and shakes the badge and plays its particles, only while the badge is up; Hide
// waits for the hit's shake before it fades.
TEST_F(MultiplierIndicatorTest, LineHitsAnimateOnlyWhileShownAndHideWaitsForThem) {
    auto badge = Badge(true);
    badge->OnLineHit();
    EXPECT_FALSE(badge->particles->isPlaying());
    RunToEnd(badge->Show(2));
    badge->OnLineHit();
    EXPECT_TRUE(badge->particles->isPlaying());
    Tick(3);
    EXPECT_NE(hit->localScale(), platform::Vector3::one());
    EXPECT_NEAR(RunToEnd(badge->Hide()), 0.45 - 3 * kDt + 0.5, 0.05);
    EXPECT_EQ(hit->localScale(), platform::Vector3::one());
    EXPECT_EQ(hit->anchoredPosition(), platform::Vector2{});
}

}  // namespace
}  // namespace effectstest
