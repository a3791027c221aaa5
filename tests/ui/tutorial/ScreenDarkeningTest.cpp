// The screen darkening of a test tutorial, ticked on the test clock at the default timers: when the
// mask is up, how images and texts darken with their alpha kept, what the exemptions keep, how
// highlighting and the restore bring colours back, and what is left alone.
#include <gtest/gtest.h>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/ParticleSystem.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"
#include "ui/support/TestTutorial.h"

using namespace game;
using namespace platform;

namespace {

constexpr float kTol = 1e-4f;

void ExpectColor(const Graphic& g, Color c) {
    EXPECT_NEAR(g.color().r, c.r, kTol);
    EXPECT_NEAR(g.color().g, c.g, kTol);
    EXPECT_NEAR(g.color().b, c.b, kTol);
    EXPECT_NEAR(g.color().a, c.a, kTol);
}

// Holds one image and one text with different colours and alphas under a canvas, and a tutorial
// that is initialised but not yet fading. Tests call FadeOn and then move to moments counted from
// that call.
class Darkening : public ::testing::Test {
protected:
    Darkening() {
        canvas = uitest::CanvasAt("Canvas", 0)->gameObject().ref();
        tutorial = uitest::MakeTestTutorial();
        // Hands the timers to the controller, so it has to come before the first FadeOn.
        tutorial->Initialize();
        image = uitest::ImageAt("Image", canvas, {0, 0, 100, 100});
        image->SetColor({1, 0.5f, 0.25f, 0.8f});
        text = uitest::Panel("Text", canvas, {0, 200, 100, 50})->AddComponent<Text>();
        text->SetColor({0.5f, 1, 1, 0.6f});
        frames.Tick();
    }
    ScreenDarkeningController& controller() { return *tutorial->darkening; }
    bool MaskUp() { return controller().preventingMask->gameObject().activeSelf(); }
    // Seconds count from the last FadeOn, not from the present: RunTo(1.9) after RunTo(1.55) runs
    // about 0.35 s more, and a moment already passed runs no frame. The 1e-9 slack keeps rounding
    // in the clock from costing an extra frame.
    void RunTo(double seconds) {
        while (Now() < start + seconds - 1e-9) frames.Tick();
    }
    double Now() { return frames.engine().time().time; }
    void FadeOn() {
        start = Now();
        tutorial->FadeOn();
    }
    // The expected darkened colour: red, green and blue at a fifth, alpha untouched. {1, 0.5,
    // 0.25, 0.8} becomes {0.2, 0.1, 0.05, 0.8}.
    static Color Dark(Color c) { return {c.r * 0.2f, c.g * 0.2f, c.b * 0.2f, c.a}; }

    // Declared first, so the engine exists before the constructor creates objects and is destroyed
    // after the references below.
    testsupport::FrameDriver frames;
    Ref<GameObject> canvas;
    Ref<uitest::TestTutorial> tutorial;
    Ref<Image> image;
    Ref<Text> text;
    double start = 0;
};

}  // namespace

TEST_F(Darkening, MaskIsUpForTwoPointSixSecondsAndColoursReachAFifthBetweenOnePointTwoAndOnePointNine) {
    int highlights = 0;
    controller().OnSpecialComponentsHighlight().Subscribe([&](Unit) { ++highlights; });
    FadeOn();
    EXPECT_TRUE(MaskUp());
    // Samples lie 0.02 s to either side of a boundary, because a change shows up on a frame and
    // not at the exact time.
    RunTo(1.2 - 0.02);
    ExpectColor(*image, {1, 0.5f, 0.25f, 0.8f});
    ExpectColor(*text, {0.5f, 1, 1, 0.6f});
    // Halfway between 1.2 and 1.9, where red must lie strictly between its dark value 0.2 and its
    // own 1.
    RunTo(1.55);
    EXPECT_GT(image->color().r, 0.2f + kTol) << "still darkening";
    EXPECT_LT(image->color().r, 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.8f) << "alpha kept at every step";
    RunTo(1.9 + 0.02);
    ExpectColor(*image, Dark({1, 0.5f, 0.25f, 0.8f}));
    ExpectColor(*text, Dark({0.5f, 1, 1, 0.6f}));
    // The signal is raised once for the whole fade, not once per graphic or per frame.
    EXPECT_EQ(highlights, 1);
    // The mask is an image too, so a darkening step that took in every image would also change its
    // colour.
    EXPECT_FALSE(controller().preventingMask->color().r < 1) << "the mask is never darkened";
    RunTo(2.6 - 0.02);
    EXPECT_TRUE(MaskUp());
    RunTo(2.6 + 0.02);
    EXPECT_FALSE(MaskUp());
}

TEST_F(Darkening, SkippedElementAndItsSubtreeKeepColoursParticlesOutlinesAndEffects) {
    auto kept = uitest::ImageAt("Kept", canvas, {300, 0, 100, 100});
    kept->SetColor({0.3f, 0.4f, 0.5f, 1});
    // The child is never registered itself; it and its particles, outline and effect are covered
    // through its parent.
    auto child = uitest::ImageAt("KeptChild", kept->gameObject().ref(), {0, 0, 10, 10});
    auto particles = child->gameObject().AddComponent<ParticleSystem>();
    particles->Play();
    auto outline = child->gameObject().AddComponent<Outline>();
    auto effect = child->gameObject().AddComponent<UiColorEffect>();
    // The same components on an element that is not exempt serve as the contrast: these must go
    // off during the fade and come back with FadeOff.
    auto otherOutline = image->gameObject().AddComponent<Outline>();
    auto otherEffect = image->gameObject().AddComponent<UiColorEffect>();
    // Here the effect is exempt but the text carrying it is not, which separates the two kinds of
    // exemption.
    auto exemptEffect = text->gameObject().AddComponent<UiColorEffect>();
    tutorial->AddObjectToSkip(kept->gameObject().ref());
    tutorial->AddUIEffectToSkip(Ref<UiEffect>(exemptEffect));

    FadeOn();
    RunTo(3);
    ExpectColor(*kept, {0.3f, 0.4f, 0.5f, 1});
    ExpectColor(*child, Color::white());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(outline->enabled());
    EXPECT_TRUE(effect->enabled());
    EXPECT_TRUE(exemptEffect->enabled()) << "an exempt effect on a darkened element";
    EXPECT_FALSE(otherOutline->enabled());
    EXPECT_FALSE(otherEffect->enabled());

    // With the instant restore the components are back at once; no frame runs before the checks.
    tutorial->FadeOff(true);
    EXPECT_TRUE(otherOutline->enabled());
    EXPECT_TRUE(otherEffect->enabled());
    ExpectColor(*kept, {0.3f, 0.4f, 0.5f, 1});
}

TEST_F(Darkening, HighlightWithoutButtonsLeavesTheElementsButtonsDisabled) {
    for (bool buttons : {false, true}) {
        SCOPED_TRACE(buttons ? "with buttons" : "without buttons");
        auto button = uitest::ButtonAt("Button", canvas, {500, 0, 100, 100}, "Go");
        FadeOn();
        RunTo(3);
        EXPECT_FALSE(button->enabled());
        EXPECT_EQ(button->transition(), Transition::None);
        // In both passes the image returns to white. The flag decides whether the Button itself is
        // given back its enabled state, interactability and colour transition.
        tutorial->HighlightItem(button->gameObject(), buttons);
        frames.Advance(1);
        ExpectColor(*button->GetComponent<Image>(), Color::white());
        EXPECT_EQ(button->enabled(), buttons);
        EXPECT_EQ(button->interactable(), buttons);
        EXPECT_EQ(button->transition(), buttons ? Transition::ColorTint : Transition::None);
        // Restores the rest of the scene and removes this button, so the second pass starts from
        // undarkened colours with one button.
        tutorial->FadeOff(true);
        GameObject::Destroy(button->gameObject().ref());
        frames.Tick();
    }
}

// Would catch the restore dividing present colours by the factor: graphics that were lifted already,
// darkened twice, clamped, or never darkened must end at their own colours.
TEST_F(Darkening, RestoreReturnsEveryGraphicToItsOwnColour) {
    auto tinted = uitest::ImageAt("Tinted", canvas, {300, 0, 100, 100});
    // Lifted by HighlightItem before the restore. Dividing its present 0.5 by 0.2 would give 2.5,
    // clamped to white, instead of 0.5.
    tinted->SetColor({0.5f, 0.5f, 0.5f, 1});
    auto bright = uitest::ImageAt("Bright", canvas, {300, 200, 100, 100});
    // Red and blue lie above 1 and are expected back as 1, so {2, 0.5, 1.5, 0.9} ends at {1, 0.5,
    // 1, 0.9}.
    bright->SetColor({2, 0.5f, 1.5f, 0.9f});
    auto late = uitest::Panel("Late", canvas, {600, 0, 100, 50});
    auto lateText = late->AddComponent<Text>();
    lateText->SetColor({0.7f, 0.7f, 0.7f, 1});
    late->SetActive(false);

    FadeOn();
    RunTo(3);
    late->SetActive(true);  // after the darkening step: never darkened
    ExpectColor(*lateText, {0.7f, 0.7f, 0.7f, 1});
    tutorial->HighlightItem(tinted->gameObject(), true);
    // If a second pass multiplied again, red would go 1, 0.2, 0.04, and one division by 0.2 would
    // stop at 0.2. The restore has to reach the colour from before the first pass.
    tutorial->DarkenItem(image->gameObject());  // darkened a second time
    frames.Advance(1);
    ExpectColor(*tinted, {0.5f, 0.5f, 0.5f, 1});
    // Image, Tinted and Bright account for three entries, so the fourth comes from the repeat.
    EXPECT_GE(controller().DarkenedImages().size(), 4u) << "the twice-darkened image is listed twice";

    // This restore is not instant, so a second passes before the colours are compared.
    tutorial->FadeOff(false);
    frames.Advance(1);
    ExpectColor(*tinted, {0.5f, 0.5f, 0.5f, 1});
    ExpectColor(*image, {1, 0.5f, 0.25f, 0.8f});
    ExpectColor(*bright, {1, 0.5f, 1, 0.9f});
    ExpectColor(*text, {0.5f, 1, 1, 0.6f});
    ExpectColor(*lateText, {0.7f, 0.7f, 0.7f, 1});
    EXPECT_TRUE(controller().DarkenedImages().empty());
}

TEST_F(Darkening, StopLeavesColoursAsTheyAreAndTakesTheMaskDown) {
    FadeOn();
    // At 2 s the darkening has finished (1.9) but the mask is still due to stay up until 2.6, so
    // its disappearance is the work of StopTutorial.
    RunTo(2);
    tutorial->darkening->StopTutorial();
    EXPECT_FALSE(MaskUp());
    // Runs well past the time at which the fade would have taken the mask down, to show that
    // nothing left over changes the colours.
    RunTo(4);
    ExpectColor(*image, Dark({1, 0.5f, 0.25f, 0.8f}));
}
