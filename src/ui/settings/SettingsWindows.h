// The settings window (sound and music switches, language, the legal, support and social pages, the
// version line, log-out) and its three sub-windows: the game settings and the notification settings,
// both saved on the game server when the window closes with a change, and account deletion, guarded
// by a random code the player retypes. All are opened through WindowsSpawner. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Text.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

// Log-out of the settings window and of account deletion: behind the normal loading screen the
// session is cleared, the lobby's promotion hidden, every window closed and "Login" loaded.
void LogoutToSignIn();

class SettingsWindowScript : public BaseWindowScript {
public:
    // Editor values.
    platform::Ref<ToggleButton> toggleSoundBtn;
    platform::Ref<ToggleButton> toggleMusicBtn;
    platform::Ref<platform::Button> regulationsButton;
    platform::Ref<platform::Button> privacyPolicyBtn;
    platform::Ref<platform::Button> supportBtn;
    platform::Ref<platform::Button> logoutBtn;
    platform::Ref<platform::Button> changeLanguageBtn;
    platform::Ref<platform::Button> changeLanguageBtnFlag;
    platform::Ref<platform::Button> notificationsSettingsButton;
    platform::Ref<platform::Button> gameSettingsButton;
    platform::Ref<platform::Button> deleteAccountButton;
    platform::Ref<platform::Button> fbButton;
    platform::Ref<platform::Button> instagramButton;
    platform::Ref<platform::Button> discordButton;
    platform::Ref<platform::Button> studioButton;
    platform::Ref<platform::Text> codeVersionTxt;

    // Once per window: a second tap while the loading screen comes up does nothing.
    void Logout();
    // "<display name> - <version name> (<version code>)".
    static std::string VersionLine();

protected:
    void Start() override;

private:
    bool _loggingOut = false;
};

class GameSettingsWindow : public BaseWindowScript {
public:
    platform::Ref<ToggleButton> playingWithTheScreenToggleButton;
    platform::Ref<ToggleButton> blockClubInvitationsToggleButton;
    platform::Ref<platform::GameObject> progressBar;

    // The close action: closes at once without a change, otherwise saves first; ignored while saving.
    void CloseWindowAndSaveSettings();
    bool IsLoading() const { return _isLoading; }

protected:
    void Start() override;

private:
    bool _isLoading = false;
};

class NotificationsSettingsWindow : public BaseWindowScript {
public:
    platform::Ref<ToggleButton> clubRewardsToggleButton;
    platform::Ref<ToggleButton> missedDayStreakToggleButton;
    platform::Ref<ToggleButton> bronzeWheelToggleButton;
    platform::Ref<platform::GameObject> notificationsProgressBar;

    // As the game settings window's.
    void CloseWindowAndSaveSettings();
    bool IsLoading() const { return _isLoading; }

protected:
    void Start() override;

private:
    bool _isLoading = false;
};

class DeleteAccountWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Button> deleteButton;
    platform::Ref<platform::Button> cancelButton;
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Text> retypeText;
    std::int32_t randomStringLength = 6;

    void GenerateRandomString();
    // The delete button is interactable exactly when the input is the code, letter case included.
    void CheckString(const std::string& input);
    void DeleteAccount();
    void Logout();
    const std::string& GeneratedString() const { return _generatedString; }

protected:
    void Start() override;

private:
    std::string _generatedString;
    bool _deleting = false;
};

}  // namespace game
