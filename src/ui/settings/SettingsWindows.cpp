/*
 * Drives the settings window and its sub-windows, from filling their controls to the requests they
 * send. On closing, the two switch windows compare their switches with the user's stored settings,
 * send an update only when needed and stay open if it fails. Signing out and deleting an account
 * both end in LogoutToSignIn. Each request runs behind a flag of its window that blocks a second
 * start, and its subscription is tied to the window; the callbacks test a window reference before
 * touching it.
 */
#include "ui/settings/SettingsWindows.h"

#include <exception>
#include <functional>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/config/Urls.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Safe.h"
#include "platform/services/Random.h"
#include "server/rest/NotificationsWS.h"
#include "server/rest/RestClient.h"
#include "server/rest/UserGameSettingsWS.h"
#include "server/rest/UserWs.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using platform::Ref;
using platform::Unit;

namespace {

void OnClick(const Ref<platform::Button>& button, platform::Component& owner, std::function<void()> action) {
    // A window built without this button just has no handler for it. Binding the subscription to
    // owner matters for handlers that capture this: they must not be called after the component is
    // gone.
    if (!button) return;
    button->onClick().Subscribe([action = std::move(action)](Unit) { action(); }).AddTo(owner);
}

// The page is chosen by a pointer to a BuildInfo member, for example &BuildInfo::supportUrl, so
// the address is looked up at the click and not when Start runs.
void OpenPage(const std::string BuildInfo::*page) { Urls::OpenPage(page); }

// The failed save's dialog: the server's or the connection's error text under "INFORMATION".
void ShowSaveFailure(std::exception_ptr error) {
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void SetActive(const Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A missing switch reads as off, so a save sends false for it.
bool IsOn(const Ref<ToggleButton>& toggle) { return toggle && toggle->IsActive(); }

}  // namespace

void LogoutToSignIn() {
    // Each step on its own: one that fails must not keep the player from the sign-in scene.
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [] {
        // These steps run in the loading screen's callback. The session is cleared first, so that
        // the sign-in scene does not start with the old login data still in place.
        platform::SafeCall("clearing the session", [] { NeighbourServices::ClearAuthData(); });
        platform::SafeCall("hiding the promotion", [] { NeighbourServices::HideBigAd(); });
        platform::SafeCall("closing the windows", [] {
            if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->CloseAllWindows();
        });
        platform::SafeCall("loading the sign-in scene",
                           [] { platform::Engine::Current().scenes().LoadScene(kLoginSceneName); });
    });
}

// ---- Settings window ----------------------------------------------------------------------------

std::string SettingsWindowScript::VersionLine() {
    const auto& info = BuildInfo::Get();
    // A display name "Demo", version name "beta" and code 57 give "Demo - beta (57)".
    return info.displayName + " - " + info.versionName + " (" + std::to_string(info.versionCode) + ")";
}

void SettingsWindowScript::Logout() {
    if (_loggingOut) return;
    _loggingOut = true;
    LogoutToSignIn();
}

void SettingsWindowScript::Start() {
    OnClick(privacyPolicyBtn, *this, [] { OpenPage(&BuildInfo::privacyPolicyUrl); });
    OnClick(supportBtn, *this, [] { OpenPage(&BuildInfo::supportUrl); });
    OnClick(regulationsButton, *this, [] { OpenPage(&BuildInfo::termsOfServiceUrl); });
    OnClick(studioButton, *this, [] { OpenPage(&BuildInfo::studioUrl); });
    OnClick(fbButton, *this, [] { OpenPage(&BuildInfo::facebookUrl); });
    OnClick(instagramButton, *this, [] { OpenPage(&BuildInfo::instagramUrl); });
    OnClick(discordButton, *this, [] { OpenPage(&BuildInfo::discordUrl); });
    OnClick(logoutBtn, *this, [this] { Logout(); });
    // The language button and the flag open the same window. The spawner is looked up at each
    // click, since it may not exist at that time.
    const auto languages = [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->Languages();
    };
    OnClick(changeLanguageBtn, *this, languages);
    OnClick(changeLanguageBtnFlag, *this, languages);
    OnClick(notificationsSettingsButton, *this, [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->NotificationsSettingsWindow();
    });
    OnClick(gameSettingsButton, *this, [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->GameSettingsWindow();
    });
    OnClick(deleteAccountButton, *this, [] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->DeleteAccountWindow();
    });

    if (codeVersionTxt) {
        // A version line that cannot be built is logged and left out, so the sound switches below
        // still get set up.
        try {
            codeVersionTxt->SetText(VersionLine());
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }

    // The switches show the current state first; only later changes reach the sound controller.
    if (!SoundController::instanceExists()) return;
    // The switches come last in Start, because the return above skips all that follows it when
    // there is no sound controller.
    if (toggleMusicBtn) {
        toggleMusicBtn->SetIsActive(SoundController::IsMusicEnabled());
        toggleMusicBtn->OnStateChanged()
            .Subscribe([](bool on) {
                if (SoundController::instanceExists()) SoundController::SetMusicEnabled(on);
            })
            .AddTo(*this);
    }
    if (toggleSoundBtn) {
        toggleSoundBtn->SetIsActive(SoundController::IsSoundEnabled());
        toggleSoundBtn->OnStateChanged()
            .Subscribe([](bool on) {
                if (SoundController::instanceExists()) SoundController::SetSoundsEnabled(on);
            })
            .AddTo(*this);
    }
}

// ---- Game settings ------------------------------------------------------------------------------

void GameSettingsWindow::Start() {
    const auto& user = GameData::User();
    // Without a user or stored settings, the switches show the defaults of UserGameSettings. A
    // copy is taken, so nothing here changes the stored data.
    const auto settings = user && user->gameSettings ? *user->gameSettings : UserGameSettings{};
    if (playingWithTheScreenToggleButton) playingWithTheScreenToggleButton->SetIsActive(settings.playingWithTheScreen);
    if (blockClubInvitationsToggleButton) blockClubInvitationsToggleButton->SetIsActive(settings.blockClubInvitations);
}

void GameSettingsWindow::CloseWindowAndSaveSettings() {
    if (_isLoading) return;
    GameSettingsUpdate update;
    update.playingWithTheScreen = IsOn(playingWithTheScreenToggleButton);
    update.blockClubInvitations = IsOn(blockClubInvitationsToggleButton);
    const auto user = GameData::User();
    // No request is made without a user or when the switches match what is stored. With true and
    // false stored, switches at true and false close at once, while true and true go to the
    // server. A user with no stored settings also gets a request, even for untouched switches.
    if (!user || (user->gameSettings && user->gameSettings->Equals(update))) {
        CloseWindow();
        return;
    }
    SetActive(progressBar, true);
    _isLoading = true;
    auto self = RefAs<GameSettingsWindow>();
    RestClient::GameSettingsWs()
        .UpdateUserGameSettings(update)
        .Subscribe(
            [self, user](const UserGameSettings& answer) {
                // Stored before the window is looked at, so the user data takes the server's
                // answer whether or not the window still exists.
                user->UpdateUserGameSettings(answer);
                if (!self) return;
                SetActive(self->progressBar, false);
                self->_isLoading = false;
                self->CloseWindow();
            },
            [self](std::exception_ptr error) {
                if (!self) return;
                SetActive(self->progressBar, false);
                // Lowering the flag lets the next press on X send again; the window stays open
                // with the player's choices.
                self->_isLoading = false;
                ShowSaveFailure(error);
            })
        .AddTo(*this);
}

// ---- Notification settings ----------------------------------------------------------------------

void NotificationsSettingsWindow::Start() {
    const auto& user = GameData::User();
    const auto settings =
        user && user->notificationSettings ? *user->notificationSettings : UserNotificationSettings{};
    if (clubRewardsToggleButton) clubRewardsToggleButton->SetIsActive(settings.clubRewardsNotificationEnabled);
    if (missedDayStreakToggleButton)
        missedDayStreakToggleButton->SetIsActive(settings.missedDayStreakNotificationEnabled);
    if (bronzeWheelToggleButton) bronzeWheelToggleButton->SetIsActive(settings.bronzeWheelNotificationEnabled);
}

void NotificationsSettingsWindow::CloseWindowAndSaveSettings() {
    if (_isLoading) return;
    UserNotificationsSettingsUpdate update;
    update.clubRewardsNotificationEnabled = IsOn(clubRewardsToggleButton);
    update.missedDayStreakNotificationEnabled = IsOn(missedDayStreakToggleButton);
    update.bronzeWheelNotificationEnabled = IsOn(bronzeWheelToggleButton);
    const auto user = GameData::User();
    if (!user || (user->notificationSettings && user->notificationSettings->Equals(update))) {
        CloseWindow();
        return;
    }
    _isLoading = true;
    SetActive(notificationsProgressBar, true);
    auto self = RefAs<NotificationsSettingsWindow>();
    RestClient::NotificationsWs()
        .UpdateUserNotificationsSettings(update)
        .Subscribe(
            [self, user, update](Unit) {
                // This answer carries no settings, unlike the one for the game settings, so the
                // values that were sent are stored; that is why update is captured by copy.
                user->UpdateUserNotificationsSettings(update);
                if (!self) return;
                self->_isLoading = false;
                SetActive(self->notificationsProgressBar, false);
                self->CloseWindow();
            },
            [self](std::exception_ptr error) {
                if (!self) return;
                ShowSaveFailure(error);
                SetActive(self->notificationsProgressBar, false);
                self->_isLoading = false;
            })
        .AddTo(*this);
}

// ---- Account deletion ---------------------------------------------------------------------------

void DeleteAccountWindow::Start() {
    OnClick(deleteButton, *this, [this] { DeleteAccount(); });
    OnClick(cancelButton, *this, [this] { CloseWindow(); });
    if (inputField)
        inputField->onValueChanged().Subscribe([this](const std::string& text) { CheckString(text); }).AddTo(*this);
    // The code has to exist before the text below quotes it.
    GenerateRandomString();
    if (retypeText) {
        auto text = I18n::Get("DELETE_ACCOUNT_RETYPE");
        // Replaces the three characters of the first {0}: "Type {0} here" with code QXB becomes
        // "Type QXB here". A translation without the placeholder is shown unchanged.
        if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, _generatedString);
        retypeText->SetText(text);
    }
}

void DeleteAccountWindow::GenerateRandomString() {
    auto& random = platform::Engine::Current().Service<platform::Random>();
    _generatedString.clear();
    // Offset 0 gives A and 25 gives Z, so the code consists of capital letters as long as Range
    // leaves out its upper bound 26.
    for (std::int32_t i = 0; i < randomStringLength; ++i)
        _generatedString.push_back(static_cast<char>('A' + random.Range(0, 26)));
}

void DeleteAccountWindow::CheckString(const std::string& input) {
    // The match is exact: with code QXB, neither "qxb" nor an entry with a trailing space unlocks
    // the button. Editing a correct entry locks it again.
    if (deleteButton) deleteButton->SetInteractable(input == _generatedString);
}

void DeleteAccountWindow::DeleteAccount() {
    if (_deleting) return;  // a second tap while the deletion is on its way
    // Raised before the loading screen appears, since the request starts only in that screen's
    // callback. It is lowered on failure alone; success leaves through LogoutToSignIn.
    _deleting = true;
    auto self = RefAs<DeleteAccountWindow>();
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [self] {
        // The window may be gone by the time the callback runs, and then no deletion is requested.
        // The check also covers the use of *self in AddTo below.
        if (!self) return;
        RestClient::User()
            .DeleteAccount()
            .Subscribe([](Unit) { LogoutToSignIn(); },
                       [self](std::exception_ptr error) {
                           ExceptionExtensions::LogException(error);
                           LoadingScreenManager::HideLoadingScreen();
                           DialogBuilder::ShowSimpleInformationDialog(I18n::Get("FAILED_TO_DELETE_ACCOUNT_ERROR"));
                           if (self) self->_deleting = false;
                       })
            .AddTo(*self);
    });
}

void DeleteAccountWindow::Logout() { LogoutToSignIn(); }

}  // namespace game
