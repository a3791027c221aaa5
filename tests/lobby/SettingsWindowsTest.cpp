// The settings window opened from the lobby's header: the version line, the sound switches, the
// game and notification settings saved on the loopback server, account deletion and log-out.
#include <gtest/gtest.h>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "lobby/LobbyFixture.h"
#include "platform/services/Audio.h"
#include "platform/services/Browser.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace lobbytest {

class SettingsWindows : public LobbyTest {
protected:
    SettingsWindows() {
        auto sound = platform::GameObject::Create("Sound");
        sound->DontDestroyOnLoad();
        sound->AddComponent<SoundController>(platform::MakeClip("click"), platform::MakeClip("theme"));
        UseMachines({Machine(1, "Classic")});
        ServeSlotList(SlotListJson({SlotJson(1, true)}));
        auto& user = SignIn();
        user.gameSettings->playingWithTheScreen = true;
        user.notificationSettings->bronzeWheelNotificationEnabled = true;
        AccessToken::Set("token-5");
        EnterLobby();
    }

    // The settings window as the header's settings button opens it, past its entry.
    Ref<SettingsWindowScript> OpenSettings() {
        auto button = ButtonLabelled(I18n::Get("SETTINGS"));
        EXPECT_TRUE(button);
        if (!button) return {};
        Tap(button->gameObject());
        frames.Advance(0.5);
        auto windows = frames.engine().FindObjectsOfType<SettingsWindowScript>();
        return windows.empty() ? Ref<SettingsWindowScript>{} : windows.front();
    }
    template <class W>
    Ref<W> OpenFromSettings(Ref<platform::Button> SettingsWindowScript::*button) {
        auto settings = OpenSettings();
        if (!settings) return {};
        Tap(((*settings).*button)->gameObject());
        frames.Advance(0.5);
        auto windows = frames.engine().FindObjectsOfType<W>();
        return windows.empty() ? Ref<W>{} : windows.front();
    }
    Ref<DialogWindow> Dialog() {
        auto dialogs = frames.engine().FindObjectsOfType<DialogWindow>();
        return dialogs.empty() ? Ref<DialogWindow>{} : dialogs.front();
    }
    std::size_t Posts(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.method == "POST" && request.path == path) ++count;
        return count;
    }
};

// Catches a wrong version line, switches that do not show the controller's state, or changes that
// do not reach it; and pages opened at the wrong address.
TEST_F(SettingsWindows, VersionLineSwitchesAndPages) {
    SoundController::SetMusicEnabled(false);
    auto window = OpenSettings();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->codeVersionTxt->text(), "KV Slots - 1.4.2 (142)");
    EXPECT_TRUE(window->toggleSoundBtn->IsActive());
    EXPECT_FALSE(window->toggleMusicBtn->IsActive());

    Tap(window->toggleSoundBtn->gameObject());
    Tap(window->toggleMusicBtn->gameObject());
    EXPECT_FALSE(SoundController::IsSoundEnabled());
    EXPECT_TRUE(SoundController::IsMusicEnabled());
    EXPECT_EQ(window->toggleSoundBtn->buttonText->text(), I18n::Get("SOUND_OFF"));

    // The test's build description names no pages: nothing is opened for them.
    Tap(window->privacyPolicyBtn->gameObject());
    EXPECT_TRUE(frames.engine().Service<platform::Browser>().openedUrls().empty());
}

// Catches a close without a change that still posts, a second close while saving that posts again,
// and an answer not copied into the player.
TEST_F(SettingsWindows, GameSettingsSaveOnlyAChangeAndOnlyOnce) {
    server.On("POST", "/rest/user/game-settings",
              Reply::Ok(R"({"playingWithTheScreen":false,"blockClubInvitations":true})").HeldUntilReleased());
    auto window = OpenFromSettings<GameSettingsWindow>(&SettingsWindowScript::gameSettingsButton);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->playingWithTheScreenToggleButton->IsActive());
    EXPECT_FALSE(window->blockClubInvitationsToggleButton->IsActive());

    window->CloseWindowAndSaveSettings();
    frames.Advance(0.5);
    EXPECT_FALSE(window);
    EXPECT_EQ(Posts("/rest/user/game-settings"), 0u);

    window = WindowsSpawner::instance()->GameSettingsWindow();
    frames.Advance(0.5);
    Tap(window->playingWithTheScreenToggleButton->gameObject());
    Tap(window->blockClubInvitationsToggleButton->gameObject());
    window->CloseWindowAndSaveSettings();
    EXPECT_TRUE(window->progressBar->activeSelf());
    window->CloseWindowAndSaveSettings();
    ASSERT_TRUE(server.WaitForRequests(server.RequestCount()));
    frames.Tick(3);
    server.Release("POST", "/rest/user/game-settings");
    TickUntil([&] { return !window; }, "the saved window closing");
    EXPECT_EQ(Posts("/rest/user/game-settings"), 1u);
    const auto body = server.Requests().back().body;
    EXPECT_NE(body.find(R"("playingWithTheScreen":false)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("blockClubInvitations":true)"), std::string::npos) << body;
    EXPECT_FALSE(GameData::User()->gameSettings->playingWithTheScreen);
    EXPECT_TRUE(GameData::User()->gameSettings->blockClubInvitations);
}

// Catches a failed save that closes the window, changes the player or hides the server's reason.
TEST_F(SettingsWindows, AFailedNotificationsSaveKeepsTheWindowWithTheServersMessage) {
    server.OnSequence("POST", "/rest/notifications/settings/update",
                      {Reply::Status(400, R"({"message":"Not now","hash":"h1"})"), Reply::Ok()});
    auto window = OpenFromSettings<NotificationsSettingsWindow>(&SettingsWindowScript::notificationsSettingsButton);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bronzeWheelToggleButton->IsActive());
    Tap(window->clubRewardsToggleButton->gameObject());
    window->CloseWindowAndSaveSettings();
    TickUntil([&] { return static_cast<bool>(Dialog()); }, "the failure dialog");
    EXPECT_EQ(Dialog()->titleText->text(), I18n::Get("INFORMATION"));
    EXPECT_NE(Dialog()->messageText->text().find("Not now"), std::string::npos);
    EXPECT_TRUE(window);
    EXPECT_FALSE(window->IsLoading());
    EXPECT_FALSE(window->notificationsProgressBar->activeSelf());
    EXPECT_FALSE(GameData::User()->notificationSettings->clubRewardsNotificationEnabled);

    window->CloseWindowAndSaveSettings();
    TickUntil([&] { return !window; }, "the saved window closing");
    const auto& settings = *GameData::User()->notificationSettings;
    EXPECT_TRUE(settings.clubRewardsNotificationEnabled);
    EXPECT_FALSE(settings.missedDayStreakNotificationEnabled);
    EXPECT_TRUE(settings.bronzeWheelNotificationEnabled);
}

// Catches a code compared without regard to letter case, a failed deletion that signs the player
// out, and a successful one that does not log out to the sign-in scene.
TEST_F(SettingsWindows, DeletionNeedsTheExactCodeAndLogsOutOnlyOnSuccess) {
    server.OnSequence("POST", "/rest/user/delete", {Reply::Status(500), Reply::Ok()});
    auto window = OpenFromSettings<DeleteAccountWindow>(&SettingsWindowScript::deleteAccountButton);
    ASSERT_TRUE(window);
    const auto code = window->GeneratedString();
    ASSERT_EQ(code.size(), 6u);
    for (const char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
    EXPECT_NE(window->retypeText->text().find(code), std::string::npos);
    EXPECT_FALSE(window->deleteButton->interactable());

    std::string lower = code;
    for (auto& c : lower) c = static_cast<char>(c - 'A' + 'a');
    window->inputField->Type(lower);
    EXPECT_FALSE(window->deleteButton->interactable());
    window->inputField->Type(code);
    EXPECT_TRUE(window->deleteButton->interactable());

    Tap(window->deleteButton->gameObject());
    TickUntil([&] { return static_cast<bool>(Dialog()); }, "the failure dialog");
    EXPECT_EQ(Dialog()->messageText->text(), I18n::Get("FAILED_TO_DELETE_ACCOUNT_ERROR"));
    EXPECT_EQ(AccessToken::Current(), std::optional<std::string>("token-5"));
    EXPECT_TRUE(window);
    EXPECT_EQ(ActiveScene(), kLobbySceneName);

    Dialog()->CloseWindow();
    frames.Advance(0.5);
    window->DeleteAccount();
    TickUntil([&] { return ActiveScene() == kLoginSceneName; }, "the sign-in scene");
    EXPECT_FALSE(AccessToken::Current());
    EXPECT_EQ(Posts("/rest/user/delete"), 2u);
}

// Catches a log-out that leaves a window open, keeps the session, or never reaches "Login".
TEST_F(SettingsWindows, LogoutClearsTheSessionClosesEveryWindowAndLoadsLogin) {
    auto settings = OpenSettings();
    ASSERT_TRUE(settings);
    Tap(settings->gameSettingsButton->gameObject());
    frames.Advance(0.5);
    auto& hooks = NeighbourServices::current();
    int hides = 0;
    hooks.hideBigAd = [&hides, lobbys = hooks.hideBigAd] {
        ++hides;
        if (lobbys) lobbys();
    };
    settings->Logout();  // the game settings window lies over its button
    settings->Logout();
    frames.Tick();
    EXPECT_EQ(AccessToken::Current(), std::optional<std::string>("token-5"));  // not before the screen is up
    EXPECT_EQ(hides, 0);
    TickUntil([&] { return ActiveScene() == kLoginSceneName; }, "the sign-in scene");
    EXPECT_FALSE(AccessToken::Current());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(settings);
    EXPECT_TRUE(frames.engine().FindObjectsOfType<BaseWindowScript>().empty());
}

}  // namespace lobbytest
