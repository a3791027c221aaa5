// The developer overlay against a loopback game server: nothing in production builds, nothing sent
// from the sign-in scene, grants merged into the player, the account reset and its failure, the
// frame-rate history, the slot session kept after leaving a machine, the address overrides, and the
// guards against dividing by zero or overflowing.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>

#include "foundation/AccessToken.h"
#include "foundation/DebugGameData.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/config/ServerConfigManager.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/model/User.h"
#include "platform/rx/Subject.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Preferences.h"
#include "support/LoopbackHttpServer.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/overlay/DevelopmentBuildOverlay.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/support/TestTutorial.h"
#include "ui/support/UiFixture.h"
#include "ui/windows/UiBuilders.h"

using namespace game;
using platform::Preferences;
using testsupport::Reply;

namespace {

// Runs the developer overlay in a signed-in lobby against a loopback server, with the build
// description, preferences and debug credentials prepared by the fixture. Start writes the build
// file before adding the overlay, so stored overrides and server replies a test depends on are set
// up around that call. Taps then lead to requests, preference changes or scene loads, which the
// tests follow by ticking frames. The reply below holds 1100000 coins against the player's
// starting 100000, so a merged grant can be told from the old balance.
constexpr const char* kUserWithCoins =
    R"({"id":7,"profile":{"id":7,"coins":1100000,"tokens":10,"level":3},"misc":{},"gameSettings":{},"notificationSettings":{}})";

class Overlay : public uitest::UiFixture {
protected:
    // The player's id matches the one in the canned reply, and each section that the reply carries
    // exists here too. The access token set first is the one the grant test expects in the
    // Authorization header.
    Overlay() {
        AccessToken::Set("token");
        auto user = std::make_shared<User>();
        user->id = 7;
        user->profile.emplace();
        user->profile->id = 7;
        user->profile->coins.SetValue(100000);
        user->misc.emplace();
        user->gameSettings.emplace();
        user->notificationSettings.emplace();
        GameData::User() = user;
        DebugGameData::Auth = {"device-1", "secret-token", "GUEST"};
    }
    // The credentials are shared through DebugGameData, so they are emptied for the tests that
    // follow.
    ~Overlay() override { DebugGameData::Auth = {}; }

    // BuildInfo is reset and the file replaced before the overlay starts, so it reads this
    // description. The rest address is the loopback server's, which lets the tests count the
    // requests.
    void WriteBuild(bool development) {
        BuildInfo::Reset();
        std::ofstream(dir.path() / "build_info.json")
            << R"({"versionCode":142,"versionName":"1.4.2","restUrl":")" << server.Url("")
            << R"(","betsUrl":"ws://127.0.0.1:1","chatUrl":"ws://127.0.0.1:1","isDevelopmentEnvironment":)"
            << (development ? "true" : "false") << R"(,"buildTime":"2026-12-27 12:00:00"})";
    }
    // Returns an empty reference when no overlay instance exists after the first frame, as in a
    // production build; callers that expect one must check it.
    platform::Ref<DevelopmentBuildOverlay> Start(bool development = true) {
        WriteBuild(development);
        AddDevelopmentBuildOverlay();
        frames.Tick();
        return DevelopmentBuildOverlay::instanceExists() ? DevelopmentBuildOverlay::instance()->RefAs<DevelopmentBuildOverlay>()
                                                         : platform::Ref<DevelopmentBuildOverlay>();
    }
    Preferences& prefs() { return frames.engine().Service<Preferences>(); }
    // The 0.35 s lets the panel finish sliding. A failed assertion here ends only this helper, not
    // the calling test.
    void OpenPanel(const platform::Ref<DevelopmentBuildOverlay>& overlay) {
        Tap(overlay->slideButton->gameObject());
        frames.Advance(0.35);
        ASSERT_TRUE(overlay->IsDevPanelOpen());
    }

    testsupport::LoopbackHttpServer server;
};

}  // namespace

TEST_F(Overlay, AProductionBuildShowsAndStoresNothing) {
    // An address left over in the preferences must have no effect: the production build neither
    // writes the override switch nor turns the override on.
    prefs().SetString("ApiURLOverride", "http://other");
    auto overlay = Start(false);
    frames.Tick();
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(DevelopmentBuildOverlay::instanceExists());
    EXPECT_FALSE(prefs().HasKey("ServerUrlOverride"));
    EXPECT_FALSE(ServerConfigManager::OverrideServerUrl());
}

TEST_F(Overlay, ADevelopmentBuildShowsItsBannerAndBuildDescription) {
    auto overlay = Start();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->versionText->text(), "ZRV DEV BUILD 1.4.2");
    frames.Tick();
    EXPECT_EQ(overlay->credentialsText->text(), "Provider: GUEST\nID: device-1");
    const auto& info = overlay->debugInfoText->text();
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // It stops before the rest address, which comes from the running server.
    EXPECT_EQ(info.rfind("<b><color=grey>version:</color></b> 1.4.2 (142)\n<b><color=grey>is_dev_build:</color></b> True\n"
                         "<b><color=grey>build_time:</color></b> 2026-12-27 12:00:00\n<b><color=grey>rest_url:</color></b> ",
                         0),
              0u);
    EXPECT_EQ(overlay->slotNameText->text(), "-");
    // With no spins yet, the win rate is written as zero and the spin rate has no number before
    // its unit.
    EXPECT_EQ(overlay->winRateText->text(), "0.00");
    EXPECT_EQ(overlay->spinsPerSecondText->text(), " / s");

    // The copied sign-in record goes to the clipboard and never to the log.
    OpenPanel(overlay);
    Tap(overlay->copyCredentialsButton->gameObject());
    EXPECT_EQ(platform::Clipboard::text(), R"({"Id":"device-1","Token":"secret-token","Provider":"GUEST"})");
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("secret-token"), std::string::npos);
}

// Catches grants or resets sent from the sign-in scene, where no player is signed in.
// Would catch the tutorial's darkening dimming the overlay or switching its buttons off, or its input
// mask laid over the overlay: the scene's own button, beside it, is darkened and takes no tap.
TEST_F(Overlay, ItsButtonsAnswerTapsWhileATutorialDarkensTheScreen) {
    server.On("POST", "/rest/user/add1m", Reply::Ok(kUserWithCoins));
    auto overlay = Start();
    ASSERT_TRUE(overlay);
    auto tutorial = uitest::MakeTestTutorial(sceneButton->gameObject().parent());
    // The mask is stretched over its parent so that it would catch the overlay's taps if it lay on
    // top of them.
    ui::Stretch(tutorial->darkening->preventingMask->gameObject().ref());
    tutorial->Initialize();
    // Taken before the darkening begins, as the value the label must still have once it is done.
    const auto lit = overlay->versionText->color();
    tutorial->FadeOn();
    frames.Advance(1.5);  // the mask is up and the colours are going down
    ASSERT_TRUE(tutorial->darkening->preventingMask->gameObject().activeInHierarchy());
    // Opening the panel with the mask active shows that the slide button still receives taps.
    OpenPanel(overlay);

    frames.Advance(1.5);  // the darkening done, the mask down
    EXPECT_FALSE(SceneButtonClicks());
    EXPECT_FLOAT_EQ(overlay->versionText->color().r, lit.r);
    Tap(overlay->add1MCoinsButton->gameObject());
    // The reply arrives over a real socket, so frames are ticked until the coins change. The
    // result is not used here; the check below reports a grant that never came.
    frames.TickUntil([&] { return GameData::User()->profile->coins.Value() == 1100000; });
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 1100000);
}

TEST_F(Overlay, OnTheSignInSceneGrantsAndResetSendNothing) {
    // Both routes would answer successfully, so a count of zero means that nothing was sent, not
    // that a request failed.
    server.On("POST", "/rest/user/add1m", Reply::Ok(kUserWithCoins));
    server.On("POST", "/rest/user/reset", Reply::Ok(kUserWithCoins));
    auto overlay = Start();
    // The panel is opened in the lobby and the scene changed afterwards, so the buttons are
    // already usable when sign-in is reached.
    OpenPanel(overlay);
    platform::PointerEventData click;
    frames.engine().scenes().LoadScene("Login");
    frames.Tick(2);
    ASSERT_EQ(ActiveScene(), "Login");
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->add1MCoinsButton->IsInteractable());
    // The click is handed straight to the button, so nothing lying over it could be the reason
    // that no request goes out.
    overlay->add1MCoinsButton->OnPointerClick(click);
    overlay->resetAccountButton->OnPointerClick(click);
    frames.Tick(10);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(overlay->DuringAccountReset());
}

TEST_F(Overlay, ACoinGrantReachesTheServerAndTheNewCoinsReachThePlayer) {
    server.On("POST", "/rest/user/add1m", Reply::Ok(kUserWithCoins));
    auto overlay = Start();
    OpenPanel(overlay);
    Tap(overlay->add1MCoinsButton->gameObject());
    frames.TickUntil([&] { return GameData::User()->profile->coins.Value() == 1100000; });
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 1100000);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Bearer token");
}

TEST_F(Overlay, AResetClearsThePreferencesAndGoesToSignInAndAFailedOneShowsTheCriticalError) {
    // The first reset gets the 500 and the second the success, so one test covers the failure and
    // the retry.
    server.OnSequence("POST", "/rest/user/reset", {Reply::Status(500, R"({"message":"down"})"), Reply::Ok(kUserWithCoins)});
    auto overlay = Start();
    OpenPanel(overlay);
    platform::PointerEventData click;
    prefs().SetString("SomeSetting", "kept until reset");
    overlay->resetAccountButton->OnPointerClick(click);
    EXPECT_TRUE(overlay->DuringAccountReset());
    overlay->resetAccountButton->OnPointerClick(click);  // refused: one runs
    // After the failure the flag is cleared, the preferences are still there and an error window
    // is up. The single request confirms that the second click was refused.
    ASSERT_TRUE(frames.TickUntil([&] { return !overlay->DuringAccountReset(); }));
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_GT(ui.criticalErrors->childCount(), 0u);
    EXPECT_TRUE(prefs().HasKey("SomeSetting"));

    // The retry depends on the failed attempt having released the flag; otherwise this click would
    // be refused like the earlier one.
    overlay->resetAccountButton->OnPointerClick(click);
    ASSERT_TRUE(frames.TickUntil([&] { return !overlay->DuringAccountReset(); }));
    EXPECT_EQ(ActiveScene(), "Login");
    EXPECT_FALSE(prefs().HasKey("SomeSetting"));
    EXPECT_TRUE(overlay) << "kept across scenes";
}

TEST_F(Overlay, TheFrameRateIsTheLeastOfTheFourOldestOfTheLastThirty) {
    auto overlay = Start();
    // Frames of 0.125 s run at 8 per second, and 40 of them overfill the 30-entry history.
    frames.Tick(40, 0.125);
    // Half a second gives a rate of 2, placed at the newest end.
    frames.Tick(1, 0.5);  // a slow frame, newest: not among the four oldest
    // The zero-length frame adds no entry, so the newest rate stays 2 and no division by zero
    // takes place.
    frames.Tick(1, 0);    // a frame of no time has no rate
    EXPECT_EQ(overlay->FpsHistory().size(), 30u);
    EXPECT_EQ(overlay->FpsHistory().back(), 2);
    EXPECT_EQ(overlay->fpsText->text(), "FPS: 8");
    // The slow frame was the last of 30. After 25 more frames it is the fifth oldest, still
    // outside the four that count; the next frame makes it the fourth oldest and the shown rate
    // drops to 2.
    frames.Tick(25, 0.125);
    EXPECT_EQ(overlay->fpsText->text(), "FPS: 8");
    frames.Tick(1, 0.125);  // the slow frame is now among the four oldest
    EXPECT_EQ(overlay->fpsText->text(), "FPS: 2");
}

// Catches a session that goes on counting in the lobby, or is dropped when the machine is left.
TEST_F(Overlay, LeavingAMachineKeepsItsSessionShownNoLongerAdvancing) {
    // Held by shared pointer because the scene builder and the hook it installs both keep the
    // subject for later.
    auto spins = std::make_shared<platform::Subject<std::pair<std::int64_t, std::int64_t>>>();
    // The spin hook is installed while the scene is being built, so the machine's spins can be
    // followed as soon as the scene is open.
    frames.engine().scenes().Register("Scenes/Slot1", [this, spins] {
        ui = BuildUiRoot();
        NeighbourServices::current().loadedSlotSpins = [spins] {
            return std::optional<NeighbourServices::SlotSpins>(spins->AsObservable());
        };
    });
    auto overlay = Start();
    frames.engine().scenes().LoadScene("Scenes/Slot1");
    frames.Tick();
    ASSERT_TRUE(overlay->IsOnSlotScene());
    // Each pair is the win, then the bet. The two spins win 300 and bet 200, giving a win rate of
    // 300 / 200 = 1.50 and a balance of 100.
    spins->OnNext({300, 100});
    spins->OnNext({0, 100});
    // 65 s is one minute and five seconds; only the first five characters of the play time are
    // compared.
    frames.Advance(65);
    EXPECT_EQ(overlay->slotNameText->text(), "Scenes/Slot1");
    EXPECT_EQ(overlay->spinsText->text(), "2");
    EXPECT_EQ(overlay->winRateText->text(), "1.50");
    EXPECT_EQ(overlay->sessionBalanceText->text(), EngineeringNotation::Convert(100.0, 4));
    EXPECT_EQ(overlay->playTimeText->text().substr(0, 5), "01:05");

    // The hook is emptied before the lobby loads, so the lobby offers no spins to follow.
    NeighbourServices::current().loadedSlotSpins = {};
    frames.engine().scenes().LoadScene("Lobby");
    frames.Tick();
    EXPECT_FALSE(overlay->IsOnSlotScene());
    // The text is kept and compared 10 s later: an unchanged time shows that the session has
    // stopped, and the name that it is still on display.
    const auto shown = overlay->playTimeText->text();
    frames.Advance(10);
    EXPECT_EQ(overlay->playTimeText->text(), shown);
    EXPECT_EQ(overlay->slotNameText->text(), "Scenes/Slot1");
}

TEST_F(Overlay, TheOverridesAreStoredAndApplied) {
    // Stored before the overlay starts, because the switch and the address are expected in its
    // controls and in the server configuration straight after startup.
    prefs().SetInt("ServerUrlOverride", 1);
    prefs().SetString("ApiURLOverride", "http://127.0.0.1:9/api");
    auto overlay = Start();
    EXPECT_TRUE(overlay->customServerUrlToggle->isOn());
    EXPECT_EQ(overlay->customApiUrlInput->text(), "http://127.0.0.1:9/api");
    EXPECT_TRUE(overlay->overrideActiveIcon->activeSelf());
    EXPECT_TRUE(ServerConfigManager::OverrideServerUrl());
    EXPECT_EQ(ServerConfigManager::ApiUrlOverride(), "http://127.0.0.1:9/api");

    overlay->customChatUrlInput->Type("ws://127.0.0.1:9/chat");
    // Switching off clears only the switch. The chat address typed just before stays in the
    // preferences and in the configuration, ready for the next time it is switched on.
    overlay->customServerUrlToggle->SetIsOn(false);
    EXPECT_EQ(prefs().GetString("ChatURLOverride"), "ws://127.0.0.1:9/chat");
    EXPECT_EQ(prefs().GetInt("ServerUrlOverride"), 0);
    EXPECT_FALSE(overlay->overrideActiveIcon->activeSelf());
    EXPECT_FALSE(ServerConfigManager::OverrideServerUrl());
    EXPECT_EQ(ServerConfigManager::ChatUrlOverride(), "ws://127.0.0.1:9/chat");
}

// Catches divisions by zero and the negation of the most negative balance.
TEST_F(Overlay, SessionFiguresNeverDivideByZeroOrOverflow) {
    // A fresh session has no bets and no playing time, the two cases where a plain division would
    // fail; both figures must come out as 0.
    DevelopmentBuildOverlay::SlotSession session;
    EXPECT_EQ(session.WinRate(), 0);
    EXPECT_EQ(session.SpinsPerSecond(), 0);
    // The most negative 64-bit value has no positive counterpart, so negating it to format the
    // digits would overflow. The balance must pass through unchanged and its text must still start
    // with a minus.
    session.profit = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(session.SessionBalance(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(DevelopmentBuildOverlay::FormatBalance(std::numeric_limits<std::int64_t>::min()).substr(0, 1), "-");
    // Even the largest possible win must be accepted and counted as one spin.
    session.AddSpin(std::numeric_limits<std::int64_t>::max(), 1);
    EXPECT_EQ(session.spins, 1);
    // Larger units appear only once reached: 5 gives seconds alone, 65 is 60 + 5, and 3725 is 3600
    // + 120 + 5, so "01:02:05".
    EXPECT_EQ(DevelopmentBuildOverlay::FormatValue(5), "05");
    EXPECT_EQ(DevelopmentBuildOverlay::FormatValue(65), "01:05");
    EXPECT_EQ(DevelopmentBuildOverlay::FormatValue(3725), "01:02:05");
}
