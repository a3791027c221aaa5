/*
 * Builds the client that the start-up tests drive, and the helpers that drive it. The constructor
 * puts fresh preferences and a set device clock in place and clears the static game state before
 * it registers the scenes. A test then chooses its server answers and any consent given
 * beforehand, and loads the first scene after that, since the chain reads them as it runs. From
 * there control goes by frames: the helpers load, tick and tap, then read back the rendered text,
 * the recorded requests and the services of the same engine.
 */
#include "startup/StartupFixture.h"

#include <memory>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "startup/init/GDPRController.h"
#include "startup/init/PromotionAssets.h"
#include "startup/profile/AvatarsManager.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiRoot.h"

using namespace platform;

namespace startuptest {

namespace {

// The lobby is a later layer's; these tests end where sign-in loads it, so a scene of its name
// stands in and takes the loading screen down as the lobby does.
class LobbyStandIn : public Component {
protected:
    void Start() override { game::LoadingScreenManager::HideLoadingScreen(); }
};

}  // namespace

StartupTest::StartupTest() {
    frames.engine().SetService(std::make_shared<Preferences>(dir.path() / "prefs.json"));
    // The device clock stands two hours ahead of the server's (1798380000000 - 1798372800000 =
    // 7200000 ms), so a check that the game's time lies within seconds of the server's fails if
    // the device time was used.
    device().SetUtcNowMillis(kDeviceTime);
    device().SetUtcOffsetMinutes(60);
    game::GameData::Reset();
    game::AvatarsManager::ClearCache();
    game::PromotionAssets::SetLoader({});
    game::RegisterStartupScenes(frames.engine().scenes());
    frames.engine().scenes().Register(game::kLobbySceneName, [] {
        game::BuildUiRoot();
        GameObject::Create("MainMenu")->AddComponent<LobbyStandIn>();
    });
}

StartupTest::~StartupTest() {
    // A loader set by a test can hold that test's own subject, and the setting is static, so it is
    // taken out here as well as in the constructor.
    game::PromotionAssets::SetLoader({});
    game::GameData::Reset();
}

Preferences& StartupTest::prefs() { return frames.engine().Service<Preferences>(); }
Analytics& StartupTest::analytics() { return frames.engine().Service<Analytics>(); }
Device& StartupTest::device() { return frames.engine().Service<Device>(); }

std::string StartupTest::StartInfoJson(int required, int recommendedAndroid, int recommendedIos) {
    return R"({"serverTime":)" + std::to_string(kServerTime) + R"(,"requiredClientVersion":)" + std::to_string(required) +
           R"(,"recommendedAndroidVersion":)" + std::to_string(recommendedAndroid) + R"(,"recommendedIOSVersion":)" +
           std::to_string(recommendedIos) + R"(,"clubTournamentStarted":true,"spinBoxId":7})";
}

// The extra text goes in raw straight after the clubPermissions object, so a non-empty one has to
// bring its own leading comma; the empty default leaves the JSON well formed.
std::string StartupTest::LoginJson(const std::string& accessToken, const std::string& extra) {
    return R"({"user":{"id":5,"profile":{"id":5,"coins":1000,"level":3,"avatar":""},"misc":{},)"
           R"("notificationSettings":{},"gameSettings":{}},"accessToken":")" +
           accessToken + R"(","refreshToken":"refresh-1","isBanned":false,)"
           R"("clubPermissions":{"role":"LEADER","kickingMembers":true})" +
           extra + "}";
}

void StartupTest::ServeStartInfo(const std::string& json) { server.On("GET", "/", testsupport::Reply::Ok(json)); }
void StartupTest::ServeLogin(const std::string& json) { server.On("POST", "/auth/login", testsupport::Reply::Ok(json)); }

void StartupTest::AcceptConsentBeforehand() { prefs().SetInt(game::GDPRController::HasAcceptedGDPRKey, 1); }

void StartupTest::LoadScene(const std::string& name) {
    frames.engine().scenes().LoadScene(name);
    frames.Tick();
}

void StartupTest::LoadFirstScene() { LoadScene(game::kFirstSceneName); }

void StartupTest::StartUpFully() {
    TickUntil([] { return game::GameData::IsInitialized(); }, "start-up to finish");
}

std::vector<testsupport::RecordedRequest> StartupTest::RequestsTo(const std::string& path) const {
    std::vector<testsupport::RecordedRequest> out;
    for (auto& r : server.Requests())
        if (r.path == path) out.push_back(r);
    return out;
}

Ref<Button> StartupTest::ButtonLabelled(const std::string& label) const {
    for (auto& button : const_cast<StartupTest*>(this)->frames.engine().FindObjectsOfType<Button>()) {
        // A button under an inactive parent is passed over, so a hidden window with the same label
        // is not picked; among active ones the first match wins.
        if (!button->gameObject().activeInHierarchy()) continue;
        auto child = button->gameObject().FindChild("Label");
        auto text = child ? child->GetComponent<Text>() : Ref<Text>();
        if (text && text->text() == label) return button;
    }
    return {};
}

void StartupTest::Tap(const Ref<Button>& button) {
    // A failed label search ends here as a test failure, but the assertion returns from Tap alone
    // and the calling test carries on.
    ASSERT_TRUE(button);
    frames.Advance(0.5);  // past any window's entry, while the input cover is up
    auto rt = button->gameObject().GetComponent<RectTransform>();
    // The tap is aimed at the middle of the button on the screen instead of calling its handler,
    // so it takes the event system's route.
    EventSystem::current().Tap(rt->WorldRect().center());
    frames.Tick();
}

std::string StartupTest::Screen() { return RenderTextView(); }

std::string StartupTest::ActiveScene() { return frames.engine().scenes().ActiveSceneName(); }

bool StartupTest::AnalyticsHas(const std::string& event) const {
    for (auto& e : const_cast<StartupTest*>(this)->analytics().events())
        if (e.name == event) return true;
    return false;
}

}  // namespace startuptest
