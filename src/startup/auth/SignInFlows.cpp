/*
 * Fetches credentials from the guest identity, Facebook, Apple and Google Play Games and reports
 * them to the base class. Each path must end in SetSignInSuccessful or SetSignInFailed, since the
 * attempt stays open until one of them is called. The guest flow answers within the call; the
 * others may answer later through SDK callbacks, which test a reference to the component before
 * using it.
 */
#include "startup/auth/SignInFlows.h"

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppState.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "startup/auth/AuthController.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

namespace {
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }
}  // namespace

// ---- Guest

void GuestSignInFlow::RequestCredentials() {
    // An empty id would sign every such device in as the same nobody: that is a failure, not a guest.
    auto id = platform::GuestIdentity::Get().GetDeviceId();
    if (!id || id->empty()) {
        platform::Log::Warning("[GuestSignInFlow] The device id is not available");
        return SetSignInFailed(I18n::Get("DEVICE_ID_UNAVAILABLE"));
    }
    // The device id serves as both the account id and the token, as a guest has no other
    // credential.
    SetSignInSuccessful(MakeResponse(*id, *id));
}

// ---- Facebook

void FacebookSignInFlow::Start() {
    auto& facebook = platform::FacebookLogin::Get();
    // Initialized early because RequestCredentials does not wait for it and fails when it is not
    // ready.
    if (facebook.IsAvailable() && !facebook.IsInitialized()) facebook.Init({});
}

// The shared last step of the interactive and the quick login. Being logged in is not enough, a
// token must be present too; otherwise the attempt fails with the text the caller chose.
void FacebookSignInFlow::SucceedWithCurrentToken(const std::string& failure) {
    auto token = platform::FacebookLogin::Get().CurrentAccessToken();
    if (!platform::FacebookLogin::Get().IsLoggedIn() || !token) return SetSignInFailed(failure);
    SetSignInSuccessful(MakeResponse(token->userId, token->tokenString));
}

void FacebookSignInFlow::RequestCredentials() {
    auto& facebook = platform::FacebookLogin::Get();
    if (!facebook.IsInitialized()) {
        // This attempt is given up at once, and the initialization started after it serves the
        // player's next try.
        SetSignInFailed("Facebook failed to initialize");
        facebook.Init({});
        return;
    }
    // An earlier Facebook login is ended first, so the token read after the dialog belongs to the
    // login made now.
    if (facebook.IsLoggedIn()) facebook.LogOut();
    auto self = RefAs<FacebookSignInFlow>();
    facebook.LogInWithReadPermissions({"public_profile", "email"}, [self](const platform::FacebookLoginResult& result) {
        if (!self) return;
        if (result.cancelled) return self->SetSignInFailed("Facebook login - Canceled");
        // An error text of nothing but white space counts as no error; the token check that
        // follows then decides.
        if (result.error.find_first_not_of(" \t\r\n") != std::string::npos)
            return self->SetSignInFailed("Facebook login - " + result.error);
        self->SucceedWithCurrentToken("Failed to login");
    });
}

void FacebookSignInFlow::RequestQuickLoginCredentials() {
    auto& facebook = platform::FacebookLogin::Get();
    if (platform::Engine::Current().Service<platform::AppState>().platform() == platform::RuntimePlatform::Editor)
        return SetSignInFailed("FB express login does not work in-editor");
    // When the SDK is ready, the stored login is checked right away. Otherwise the check waits for
    // Init, and no login dialog is opened in either case.
    if (facebook.IsInitialized()) return SucceedWithCurrentToken("Failed to login");
    auto self = RefAs<FacebookSignInFlow>();
    facebook.Init([self] {
        if (self) self->SucceedWithCurrentToken("Quick Login - Not logged in");
    });
}

// ---- Sign in with Apple

void AppleSignInFlow::RequestCredentials() {
    auto self = RefAs<AppleSignInFlow>();
    try {
        platform::AppleSignIn::Get().LoginWithAppleId([self](const platform::AppleSignInOutcome& outcome) {
            if (self) self->HandleLoginResult(outcome);
        });
    } catch (const std::exception& e) {
        // This catches what the call itself throws; a failure reported later arrives in
        // HandleLoginResult. The empty message ends a button sign-in without a dialog.
        platform::Log::Exception(e, "AppleSignInFlow");
        SetSignInFailed("");
    }
}

void AppleSignInFlow::RequestQuickLoginCredentials() {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, true);
    const auto cached = Prefs().HasKey(AuthController::AppleUserPrefsKey)
                            ? Prefs().GetString(AuthController::AppleUserPrefsKey)
                            : std::string("?");
    platform::Log::Info("Quick Login cached user = " + cached);
    auto self = RefAs<AppleSignInFlow>();
    try {
        platform::AppleSignIn::Get().QuickLogin([self](const platform::AppleSignInOutcome& outcome) {
            if (self) self->HandleLoginResult(outcome);
        });
    } catch (const std::exception& e) {
        platform::Log::Exception(e, "AppleSignInFlow");
        // Unlike the interactive path, the exception's text is passed on, which LoginController
        // writes to the log for a quick login.
        SetSignInFailed(e.what());
    }
}

// Both Apple logins end here. An error is looked at first, then a missing credential, so the lines
// below can rely on having one.
void AppleSignInFlow::HandleLoginResult(const platform::AppleSignInOutcome& outcome) {
    if (outcome.error) {
        const auto& error = *outcome.error;
        // Cancelling is the player's own choice, so it fails with an empty message and shows no
        // error.
        if (error.code == platform::AppleSignIn::ErrorCanceled) return SetSignInFailed("");
        return SetSignInFailed("Error while signing in with Apple (" + std::to_string(error.code) + ").\n " +
                               error.localizedFailureReason + ". " + error.localizedRecoverySuggestion);
    }
    if (!outcome.credential) {
        // Any other kind of credential would otherwise leave the attempt open for good.
        return SetSignInFailed("Sign in with Apple gave no Apple ID credential");
    }
    const auto& credential = *outcome.credential;
    Prefs().SetString(AuthController::AppleUserPrefsKey, credential.userId);
    Prefs().Save();
    // The server gets the prefixed id and the preference keeps the bare one: user "abc" is stored
    // as "abc" and sent as "AppleSI-abc". The token is the one-time authorization code.
    SetSignInSuccessful(MakeResponse("AppleSI-" + credential.userId, credential.authorizationCode));
}

// ---- Google Play Games

void GooglePlayGamesSignInFlow::Start() {
    auto& games = platform::GooglePlayGames::Get();
    // Activation is skipped where the service is not available.
    if (games.IsAvailable()) games.Activate();
}

void GooglePlayGamesSignInFlow::RequestCredentials() {
    auto self = RefAs<GooglePlayGamesSignInFlow>();
    platform::GooglePlayGames::Get().Authenticate([self](platform::GooglePlayGamesStatus status) {
        if (!self) return;
        switch (status) {
            case platform::GooglePlayGamesStatus::Success:
                // Authenticating is only the first half. The game server needs a code of its own,
                // so the attempt stays open until this second callback brings it, and the code is
                // then sent as the token beside the player id.
                platform::GooglePlayGames::Get().RequestServerSideAccess(false, [self](const std::string& code) {
                    if (!self) return;
                    auto& games = platform::GooglePlayGames::Get();
                    self->SetSignInSuccessful(self->MakeResponse(games.PlayerId(), code, games.PlayerImageUrl()));
                });
                return;
            case platform::GooglePlayGamesStatus::Canceled:
                // The provider's name is put before the translated text, so the dialog tells the
                // player which sign-in was cancelled.
                return self->SetSignInFailed(self->ProviderName() + " - " + I18n::Get("LOGIN_CANCELLED"));
            case platform::GooglePlayGamesStatus::InternalError:
                return self->SetSignInFailed(self->ProviderName() + " - " + I18n::Get("LOGIN_ERROR"));
        }
    });
}

}  // namespace game
