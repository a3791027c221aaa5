// The value controls, the clipboard, the screen's safe area and textures made from pixels: changes
// are published once, bad values are refused with the old value kept.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/Clipboard.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/Sprites.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

class Controls : public ::testing::Test {
protected:
    // Declared before the frame driver, so it is built first and destroyed last, and capturing
    // covers the driver's whole life.
    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
};

}  // namespace

// Two entries come out of five actions: the first set publishes true, the repeat changes nothing,
// the click publishes false, the silent set publishes nothing, and the last click is ignored
// because the toggle is not interactable. It therefore ends on.
TEST_F(Controls, ATogglePublishesEachChangeAndAClickFlipsIt) {
    auto toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged().Subscribe([&](bool on) { seen.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    PointerEventData click;
    toggle->OnPointerClick(click);
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetInteractable(false);
    toggle->OnPointerClick(click);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(Controls, ASliderKeepsItsValueInRangeAndRefusesNaN) {
    auto slider = GameObject::Create("Slider")->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged().Subscribe([&](float v) { seen.push_back(v); });
    // Raising the minimum moves the value up to 0.5, and that counts as a published change; the 10
    // after it is cut to 4.
    slider->SetRange(0.5f, 4);
    slider->SetValue(10);
    // NaN compares false with both bounds, so range checks alone would not stop it. This call and
    // the reversed range below each log one warning and leave the value at 4.
    slider->SetValue(std::nanf(""));
    slider->SetRange(3, 1);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 4}));
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(Controls, ATextInputPublishesItsTextWhenTheEditEnds) {
    auto input = GameObject::Create("Input")->AddComponent<InputField>();
    std::vector<std::string> ended;
    input->onEndEdit().Subscribe([&](const std::string& t) { ended.push_back(t); });
    input->SetText("http://a");
    // Typing replaces the text and ends the edit, publishing once; text set from code on the line
    // above publishes nothing.
    input->Type("http://b");
    EXPECT_EQ(ended, (std::vector<std::string>{"http://b"}));
}

TEST_F(Controls, TheClipboardKeepsTheLastText) {
    Clipboard::SetText("one");
    Clipboard::SetText("two");
    EXPECT_EQ(Clipboard::text(), "two");
}

// Catches a safe area outside the screen being kept, or a stale one surviving a resize.
TEST_F(Controls, TheSafeAreaIsTheWholeScreenUnlessTheDeviceSaysOtherwise) {
    // The screen's state is static and shared between tests, so the size is set first instead of
    // relying on what it was before.
    Screen::SetSize(1000, 500);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1000, 500}));
    Screen::SetSafeArea({40, 0, 920, 500});
    // 40 + 1920 runs past the width of 1000, so the area is refused and the earlier one, ending at
    // 960, stays.
    Screen::SetSafeArea({40, 0, 1920, 500});
    EXPECT_EQ(Screen::safeArea(), (Rect{40, 0, 920, 500}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Safe area"));
    // Resizing drops the device's area; kept, its right edge at 960 would lie outside the new
    // width of 800.
    Screen::SetSize(800, 400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 800, 400}));
    EXPECT_EQ(Screen::platform(), RuntimePlatform::Desktop);
}

TEST_F(Controls, ATextureFromPixelsMustBeFilledExactly) {
    auto texture = Texture2D::FromPixels(2, 1, {Color::black(), Color::white()});
    EXPECT_EQ(texture.GetPixel(1, 0), Color::white());
    // Each texture gets a name of its own, even when made the same way.
    EXPECT_NE(texture.name, Texture2D::FromPixels(1, 1, {Color::black()}).name);
    EXPECT_THROW(Texture2D::FromPixels(2, 2, {Color::black()}), std::invalid_argument);
    // Zero pixels do match 0 x 1, so the count alone would pass; the empty size itself has to be
    // refused.
    EXPECT_THROW(Texture2D::FromPixels(0, 1, {}), std::invalid_argument);
}
