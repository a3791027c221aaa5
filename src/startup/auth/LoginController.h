// The sign-in screen of the first scene: waits for start-up, tries a quick login (the first-open
// provider when the remote flag says so, else the last provider's silent login), else lets the
// player pick one of the providers this device offers. The chosen provider's credentials go to POST
// "/auth/login"; success starts the session, makes the answer's player the current user, waits for
// the avatar and loads "Scenes/MainMenu"; a banned player gets the ban dialog. Main thread only.
#pragma once

#include <exception>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "startup/auth/SignInFlows.h"

namespace game {

class LoginController : public platform::Component {
public:
    static constexpr const char* WasFirstOpenKey = "was_first_open";
    static constexpr const char* LobbySceneName = "Scenes/MainMenu";

    // Set by the scene.
    platform::Ref<platform::Button> guestLoginButton;
    platform::Ref<platform::Button> fbLoginButton;
    platform::Ref<platform::Button> appleLoginButton;
    platform::Ref<platform::Button> gpgLoginButton;
    platform::Ref<GuestSignInFlow> guestSignInProviderFlow;
    platform::Ref<FacebookSignInFlow> facebookSignInProviderFlow;
    platform::Ref<GooglePlayGamesSignInFlow> googlePlayGamesSignInProviderFlow;
    platform::Ref<AppleSignInFlow> appleSignInProviderFlow;

    void TryToSignIn(AuthProviderType type);
    void TryToQuickLogin();
    bool IsFirstOpen();
    void TryFirstOpenSignIn();
    // Throws std::out_of_range for a type without a flow.
    ProviderSignInFlow& GetSignInFlowByType(AuthProviderType type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForStartup();
    void BindButton(const platform::Ref<platform::Button>& button, const ProviderSignInFlow* flow, AuthProviderType type);
    void OnProviderLoginSuccess(const SignInProviderAuthResponse& response);
    void OnLoginResponse(const UserLoginResponse& answer, AuthProviderType type);
    void ShowBannedDialog(const UserLoginResponse& answer);
    void SuccessfullyLoggedIn(const UserLoginResponse& answer, AuthProviderType type);
    static void LogLoginEventInAnalytics(AuthProviderType type);
    void HandleLoginErrors(std::exception_ptr error);
    void OnQuickLoginFailed(const std::string& message);
    void OnFirstOpenSignInFailed(const std::string& message, AuthProviderType type);
    void OnProviderLoginError(const std::string& message);

    platform::SerialDisposable loginRequest_;
    platform::SerialDisposable avatarRequest_;
};

}  // namespace game
