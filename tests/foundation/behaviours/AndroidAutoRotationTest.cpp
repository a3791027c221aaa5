// The orientation follows the device's auto-rotate setting each time the game regains the focus, so a
// setting changed while the game was in the background takes effect on return; only Android has the
// setting, and elsewhere the behaviour removes itself.
#include "foundation/behaviours/AndroidAutoRotationBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/behaviours/AndroidScreenRotationUtils.h"
#include "platform/services/AppState.h"
#include "platform/services/DeviceOrientation.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace platform;
using game::AndroidAutoRotationBehaviour;
namespace Rotation = game::AndroidScreenRotationUtils;

namespace {

// The tests set the platform, the focus and the system setting on the engine's services, then read
// back which orientations the game applied. orientation() gives the current one, while
// orientationsSet() keeps the whole sequence, which also shows when nothing was applied.
class AutoRotation : public ::testing::Test {
protected:
    AppState& app() { return frames.engine().Service<AppState>(); }
    DeviceOrientation& device() { return frames.engine().Service<DeviceOrientation>(); }
    // The frame is run before returning, so a behaviour that removes itself is already gone and
    // the returned reference tests false.
    Ref<GameObject> StartBehaviour() {
        auto o = GameObject::Create("AutoRotation");
        o->AddComponent<AndroidAutoRotationBehaviour>();
        frames.Tick();
        return o;
    }
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
};

}  // namespace

// On Android only the value 1 means on, so 0, 2 and a missing setting all count as off. Elsewhere
// the setting is ignored: on iPhone a stored 0 still gives on.
TEST_F(AutoRotation, SettingReadOnlyOnAndroid) {
    struct Case {
        RuntimePlatform platform;
        std::optional<int> setting;
        bool on;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, 1, true},          {RuntimePlatform::Android, 0, false},
        {RuntimePlatform::Android, 2, false},         {RuntimePlatform::Android, std::nullopt, false},
        {RuntimePlatform::IPhonePlayer, 0, true},     {RuntimePlatform::Desktop, std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Labels a failure with platform number times ten plus the setting, or minus one when it
        // is missing, so setting 1 on platform number p shows as 10p + 1.
        SCOPED_TRACE(static_cast<int>(c.platform) * 10 + c.setting.value_or(-1));
        app().SetPlatform(c.platform);
        // The service keeps its values between cases. Without the removal, the fourth case would
        // still read the 2 left by the third, and the warnings counted at the end would not
        // appear.
        if (c.setting)
            device().SetSystemInt("accelerometer_rotation", *c.setting);
        else
            device().RemoveSystemSetting("accelerometer_rotation");
        EXPECT_EQ(Rotation::DeviceAutoRotationIsOn(), c.on);
        Rotation::ToggleAutoRotation();
        // Off means a fixed LandscapeLeft, not whatever orientation the screen had before.
        EXPECT_EQ(device().orientation(), c.on ? ScreenOrientation::AutoRotation : ScreenOrientation::LandscapeLeft);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);  // the Android case without the setting, read twice
}

TEST_F(AutoRotation, SettingChangedInTheBackgroundAppliesOnReturn) {
    app().SetPlatform(RuntimePlatform::Android);
    device().SetSystemInt("accelerometer_rotation", 1);
    auto behaviour = StartBehaviour();
    ASSERT_TRUE(behaviour);

    app().SetFocus(false);
    // The list is still empty here, so starting the behaviour applied nothing either, although the
    // setting was already 1.
    EXPECT_TRUE(device().orientationsSet().empty());  // losing the focus applies nothing
    device().SetSystemInt("accelerometer_rotation", 0);
    app().SetFocus(true);
    EXPECT_EQ(device().orientation(), ScreenOrientation::LandscapeLeft);

    app().SetFocus(false);
    device().SetSystemInt("accelerometer_rotation", 1);
    app().SetFocus(true);
    // Exactly one entry for each return of the focus: the setting changes themselves and the focus
    // losses add none.
    EXPECT_EQ(device().orientationsSet(),
              (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft, ScreenOrientation::AutoRotation}));

    GameObject::Destroy(behaviour);
    // Destruction takes effect in this frame, so the focus may only be toggled after it.
    frames.Tick();
    app().SetFocus(false);
    app().SetFocus(true);
    EXPECT_EQ(device().orientationsSet().size(), 2u);  // a destroyed behaviour hears nothing
}

// Both platforms share one engine and one list, so the list has to stay empty through the whole
// loop, not just within one pass.
TEST_F(AutoRotation, RemovesItselfOffAndroid) {
    for (auto platform : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Desktop}) {
        app().SetPlatform(platform);
        auto behaviour = StartBehaviour();
        EXPECT_FALSE(behaviour);
        app().SetFocus(false);
        app().SetFocus(true);
        EXPECT_TRUE(device().orientationsSet().empty());
    }
}
