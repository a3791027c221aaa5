// The interface tests' client: the shipped language files (English), a build description the test
// writes, preferences in a temporary folder, the scene "Lobby" (the interface layers and a scene
// button in the lower left corner, clear of every window panel) loaded and started, and "Login".
// Taps go through the hit test. Game state, build description and token are reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/windows/BaseWindowScript.h"
#include "ui/windows/UiRoot.h"

namespace uitest {

// A window that counts its show steps, with a small panel holding one button.
class TestWindow : public game::BaseWindowScript {
public:
    int shownSteps = 0;
    platform::Ref<platform::Button> panelButton;

protected:
    void OnWindowShowAnimationCompleted() override { ++shownSteps; }
};

class UiFixture : public ::testing::Test {
protected:
    static constexpr double kDt = testsupport::FrameDriver::kDefaultDelta;

    UiFixture();
    ~UiFixture() override;

    // Rewrites the build description (version 1.4.2, code 142) for the next read.
    void WriteBuildInfo(bool development);

    // A window of 400 x 300 in the middle of the screen, without a shade: touches beside its panel
    // reach the scene below.
    static platform::Template<game::BaseWindowScript> TestWindowTemplate(
        game::BaseWindowScript::WindowAnimationType type = game::BaseWindowScript::WindowAnimationType::ANCHORED);
    platform::Ref<TestWindow> OpenTestWindow(
        game::BaseWindowScript::WindowAnimationType type = game::BaseWindowScript::WindowAnimationType::ANCHORED);

    // Taps the middle of the object's rectangle and runs the frame that delivers it.
    void Tap(const platform::GameObject& object);
    void TapAt(platform::Vector2 point);
    // Taps the scene button; true when the tap clicked it.
    bool SceneButtonClicks();

    static platform::Vector2 CentreOf(const platform::GameObject& object);
    // Something timed to end after `span` seconds ended in the first frame that reached it.
    static void ExpectEndsAfter(double elapsed, double span) {
        EXPECT_GE(elapsed, span - 1e-6);
        EXPECT_LT(elapsed, span + kDt + 1e-6);
    }
    static std::string LabelOf(const platform::Ref<platform::Button>& button);
    // Clock time of the frame last run.
    double Now() { return frames.engine().time().time; }
    const std::string& ActiveScene() { return frames.engine().scenes().ActiveSceneName(); }

    testsupport::LogCapture log;
    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
    game::UiRoot ui;
    platform::Ref<platform::Button> sceneButton;
    std::shared_ptr<int> sceneClicks = std::make_shared<int>(0);
};

}  // namespace uitest
