// The small animations: the light-up's reported durations and its smooth stop, the picture cycle's
// order and end, the loading dots, the panel's entry, the button bounce, the rotation's turns and
// the flashing light's start on enable, stop on disable and smooth stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RawImage.h"
#include "platform/toolkit/Text.h"
#include "ui/animations/SmallAnimations.h"
#include "ui/support/UiFixture.h"
#include "ui/widgets/FlashingAnimation.h"

using namespace game;
using platform::GameObject;
using platform::Ref;

namespace {

// Light-ups come from MakeLightUp. Components that act on being enabled are set up on an inactive
// object instead, which is then activated, so that they find their fields filled in.
class SmallAnimations : public uitest::UiFixture {
protected:
    // The effect is assigned before the light-up is handed out, because starting it writes to the
    // effect, as the colour mode check in the first test shows.
    Ref<LightUpAnimation> MakeLightUp() {
        auto object = GameObject::Create("Light");
        auto light = object->AddComponent<LightUpAnimation>();
        light->effect = object->AddComponent<platform::UiColorEffect>();
        return light;
    }
};

}  // namespace

// Catches a remaining time that counts the whole light-up again, or a time that ignores the cycles.
TEST_F(SmallAnimations, ALightUpReportsItsWholeDurationThenTheTimeLeft) {
    auto light = MakeLightUp();
    // Three cycles of 1 s each: the return value is the length of the whole run.
    EXPECT_FLOAT_EQ(light->StartAnimation(3, 1.0f), 3);
    EXPECT_EQ(light->effect->colorMode, platform::UiColorEffect::ColorMode::Fill);
    frames.Advance(1.0, 0.05);
    // Without arguments, a running light-up is left going and the time left is returned: 3 - 1 = 2
    // s, give or take one 0.05 s frame.
    EXPECT_NEAR(light->StartAnimation(), 2, 0.06);
    // This brings the clock to about 1.45 s, just short of the middle of the second cycle, where
    // the factor peaks at 0.23.
    frames.Tick(1, 0.45);
    EXPECT_NEAR(light->CurrentLightUpEffectFactor(), 0.23f, 0.03f);  // lit half a cycle in
    frames.Advance(2.1, 0.05);
    EXPECT_FALSE(light->IsLightingUp());
    EXPECT_NEAR(light->CurrentLightUpEffectFactor(), 0, 1e-4f);

    // A count of -1 runs without end, so there is no duration to report and both forms return -1.
    EXPECT_FLOAT_EQ(light->StartAnimation(-1, 1.0f), -1);
    EXPECT_FLOAT_EQ(light->StartAnimation(), -1);
}

// Catches a smooth stop that divides by a lit value of 0 and never ends (or ends in the past).
TEST_F(SmallAnimations, ASmoothStopOfALightUpTakesTimeInProportionAndNeverForEver) {
    auto light = MakeLightUp();
    light->StartAnimation(-1, 1.0f);
    frames.Tick(1, 0.25);
    auto fade = light->SmoothlyKillAnimation();
    // Going from the full 0.23 to dark takes half a cycle, 0.5 s, and a dimmer light takes its
    // share: a factor of 0.115 would fade in 0.25 s.
    EXPECT_NEAR(fade.Duration(), light->CurrentLightUpEffectFactor() * 0.5 / 0.23, 1e-4);
    frames.Advance(fade.Duration() + 0.05);
    EXPECT_NEAR(light->CurrentLightUpEffectFactor(), 0, 1e-4f);

    auto dark = MakeLightUp();
    // With an end value of 0 the proportion above would divide by zero. No fade is handed back,
    // and the factor is at its start value of 0.1 at once.
    dark->endEffectFactorValue = 0;
    dark->startEffectFactorValue = 0.1f;
    dark->StartAnimation(-1, 1.0f);
    frames.Tick(1, 0.25);
    EXPECT_FALSE(dark->SmoothlyKillAnimation());
    EXPECT_FLOAT_EQ(dark->CurrentLightUpEffectFactor(), 0.1f);
}

TEST_F(SmallAnimations, PicturesSwapInOrderFromTheSecondAndStopAfterTheirCount) {
    auto object = GameObject::Create("Swap");
    // Kept inactive until the duration, count and queue are set, so that enabling it starts the
    // swaps with these values.
    object->SetActive(false);
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite("p0");
    auto swap = object->AddComponent<SpriteSwapAnimation>();
    swap->swapDuration = 0.5f;
    swap->swapCyclesCount = 4;
    swap->spritesQueue = {"p0", "p1", "p2"};
    object->SetActive(true);
    std::vector<std::string> shown;
    // 60 ticks of 0.1 s cover 6 s, while four swaps of 0.5 s need only 2 s. The rest of the time
    // would reveal a fifth swap.
    for (int i = 0; i < 60; ++i) {
        frames.Tick(1, 0.1);
        // Records changes only. The first comparison is with p0, so the picture shown before any
        // swap stays out of the list.
        if (shown.empty() ? image->sprite() != "p0" : image->sprite() != shown.back()) shown.push_back(image->sprite());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"p1", "p2", "p0", "p1"}));
}

TEST_F(SmallAnimations, TheLoadingTextGainsADotASecondUpToThreeThenStartsAgain) {
    auto object = GameObject::Create("Loading");
    auto text = object->AddComponent<platform::Text>();
    object->AddComponent<LoadingTextAnimation>();
    // The first sample is read before any frame has passed and must already be the bare word.
    std::vector<std::string> seen{text->text()};
    frames.Advance(0.5, 0.05);  // sampled between the steps
    for (int i = 0; i < 4; ++i) {
        frames.Advance(1.0, 0.05);
        seen.push_back(text->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

TEST_F(SmallAnimations, APanelEnteringFromTheLeftStartsOutsideAndSlidesInInHalfASecond) {
    auto container = GameObject::Create("Container");
    auto containerRect = container->AddComponent<platform::RectTransform>();
    containerRect->SetSizeDelta({1000, 600});
    auto panel = GameObject::Create("Panel", container);
    panel->SetActive(false);
    auto rect = panel->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({300, 200});
    rect->SetAnchoredPosition({20, 10});
    auto entry = panel->AddComponent<DialogPanelEntryAnimation>();
    entry->dialogContainer = containerRect;
    entry->content = rect;
    entry->entrySide = DialogPanelEntryAnimation::EntrySide::LEFT;
    panel->SetActive(true);
    // The start is half the container's width plus the panel's whole width to the left, 500 + 300
    // = 800. It applies on enabling, before any frame, so the panel is never drawn at its resting
    // place first; the height of 10 is kept.
    EXPECT_EQ(rect->anchoredPosition(), (platform::Vector2{-(500 + 300), 10}));
    frames.Tick(1, 0.25);
    // Half of the 0.5 s gives the midpoint between -800 and 20, which is -390.
    EXPECT_NEAR(rect->anchoredPosition().x, (-800 + 20) / 2.0f, 0.5f);
    frames.Tick(1, 0.25);
    EXPECT_EQ(rect->anchoredPosition(), (platform::Vector2{20, 10}));
}

// Catches a click during a bounce leaving the button at a grown resting scale.
TEST_F(SmallAnimations, AButtonBouncesOutAndBackOnEachClick) {
    auto object = GameObject::Create("Button");
    auto rect = object->AddComponent<platform::RectTransform>();
    auto button = object->AddComponent<platform::Button>();
    auto bounce = object->AddComponent<ButtonScaleAnimation>();
    bounce->scalingObject = rect;
    bounce->button = button;
    bounce->endScaleValue = 1.2f;
    frames.Tick();
    platform::PointerEventData click;
    button->OnPointerClick(click);
    frames.Tick(1, 0.1);
    EXPECT_NEAR(rect->localScale().x, 1.2f, 1e-4f);
    // The button is now on its way back, between 1.2 and 1. A bounce that took this scale as its
    // resting one would end above 1 after the second click.
    frames.Tick(1, 0.05);
    button->OnPointerClick(click);
    frames.Advance(0.3);
    EXPECT_NEAR(rect->localScale().x, 1, 1e-4f);
}

TEST_F(SmallAnimations, ARotationTurnsItsCountThenStops) {
    auto object = GameObject::Create("Spinner");
    object->SetActive(false);
    auto rect = object->AddComponent<platform::RectTransform>();
    auto rotation = object->AddComponent<ObjectRotationAnimation>();
    rotation->infiniteRotating = false;
    rotation->rotationsCount = 2;
    rotation->turnoverDuration = 1;
    object->SetActive(true);
    // One turn takes 1 s, so half a second is 180 degrees. The two turns end at 2 s: still
    // rotating at 1.5 s, stopped at 2.1 s.
    frames.Tick(1, 0.5);
    EXPECT_NEAR(rect->localRotationZ(), 180, 0.01f);
    frames.Tick(1, 1.0);
    EXPECT_TRUE(rotation->IsRotating());
    frames.Tick(1, 0.6);
    EXPECT_FALSE(rotation->IsRotating());
}

TEST_F(SmallAnimations, TheParallaxScrollsTheTextureSidewaysOnly) {
    auto object = GameObject::Create("Backdrop");
    auto raw = object->AddComponent<platform::RawImage>();
    // A width of 2 differs from the usual 1, so an effect that rebuilt the rectangle instead of
    // moving only its x would show. Two ticks of 0.5 s at 0.5 a second give x = 0.5.
    raw->SetUvRect({0, 0, 2, 1});
    object->AddComponent<ParallaxImageEffect>()->x = 0.5f;
    frames.Tick(2, 0.5);
    EXPECT_NEAR(raw->uvRect().x, 0.5f, 1e-5f);
    EXPECT_EQ(raw->uvRect().width, 2);
    EXPECT_EQ(raw->uvRect().height, 1);
}

// Catches a flash that ignores its enable switches, and a smooth stop from a negative start value
// that would take a negative time.
TEST_F(SmallAnimations, AFlashStartsOnEnableStopsOnDisableAndAlwaysStopsSmoothlyInFiniteTime) {
    auto object = GameObject::Create("Flash");
    object->SetActive(false);
    auto image = object->AddComponent<platform::Image>();
    auto flash = object->AddComponent<FlashingAnimation>();
    flash->image = image;
    flash->minAlphaValue = 0.2f;
    flash->startAnimationOnEnable = true;
    flash->killAnimationOnDisable = true;
    flash->animationCycleDuration = 1;
    flash->ease = platform::Ease::InOutSine;
    object->SetActive(true);
    EXPECT_TRUE(flash->IsFlashing());
    frames.Tick(1, 0.3);
    object->SetActive(false);
    EXPECT_FALSE(flash->IsFlashing());
    // Stopping on disable does not leave the alpha where the flash was; it is set to the minimum.
    EXPECT_FLOAT_EQ(image->color().a, 0.2f);

    object->SetActive(true);
    frames.Tick(1, 0.3);
    const float alpha = flash->CurrentAlphaValue();
    auto fade = flash->SmoothlyKillAnimation();
    // The time is the current alpha over the minimum, times half a cycle: from 0.8 it would be 0.8
    // * 0.5 / 0.2 = 2 s. The alpha is read before the stop so that the fade cannot alter it.
    EXPECT_NEAR(fade.Duration(), alpha * 0.5 / 0.2, 1e-5);

    // Dividing by a negative minimum would give a negative time for a positive alpha, so no fade
    // is handed back and the alpha goes straight to the minimum.
    flash->minAlphaValue = -0.5f;
    flash->StartAnimation(FlashingAnimation::Endless, 1);
    frames.Tick(1, 0.3);
    EXPECT_FALSE(flash->SmoothlyKillAnimation());
    EXPECT_FLOAT_EQ(image->color().a, -0.5f);
}
