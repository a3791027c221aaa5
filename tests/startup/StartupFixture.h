// The start-up and sign-in tests' client: a loopback game server answering the start-up GET, the
// login and the refresh, preferences in a temporary folder, the device clock fixed, the desktop
// stand-ins unless a test installs scripted ones, and the scenes of start-up registered. Game state,
// caches and the token are reset around each test.
#pragma once

#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/toolkit/Button.h"
#include "support/LogCapture.h"
#include "ui/navigation/UiScenes.h"
#include "support/game/GameServerFixture.h"

namespace startuptest {

inline constexpr std::int64_t kServerTime = 1798372800000;  // 2026-12-27 12:00:00 UTC
inline constexpr std::int64_t kDeviceTime = 1798380000000;

class StartupTest : public testsupport::GameServerTest {
protected:
    StartupTest();
    ~StartupTest() override;

    platform::Preferences& prefs();
    platform::Analytics& analytics();
    platform::Device& device();

    // The start-up information with these versions (the build is 142).
    static std::string StartInfoJson(int required = 100, int recommendedAndroid = 0, int recommendedIos = 0);
    static std::string LoginJson(const std::string& accessToken = "access-1", const std::string& extra = "");
    void ServeStartInfo(const std::string& json = StartInfoJson());
    void ServeLogin(const std::string& json = LoginJson());

    void AcceptConsentBeforehand();
    void LoadScene(const std::string& name);
    void LoadFirstScene();
    // Ticks until the initialised flag is up; fails the test otherwise.
    void StartUpFully();

    std::vector<testsupport::RecordedRequest> RequestsTo(const std::string& path) const;
    // The active button whose label reads the text, or none.
    platform::Ref<platform::Button> ButtonLabelled(const std::string& label) const;
    void Tap(const platform::Ref<platform::Button>& button);
    static std::string Screen();
    bool ScreenShows(const std::string& text) const { return Screen().find(text) != std::string::npos; }
    std::string ActiveScene();
    bool AnalyticsHas(const std::string& event) const;

    testsupport::LogCapture logs;
};

}  // namespace startuptest
