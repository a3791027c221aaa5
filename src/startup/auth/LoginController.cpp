/*
 * Drives a sign-in from the provider's credentials to the lobby scene. Quick login, first-open
 * sign-in and the buttons all start a flow and meet in OnProviderLoginSuccess, which sends the
 * credentials to the game server; OnLoginResponse then decides whether the answer may start a
 * session. The session and the current user are set before the avatar is requested, and the lobby
 * is loaded last. The callbacks run later than the calls that start them, so they depend on this
 * component still being there: the server and avatar requests are dropped in OnDestroy.
 */
#include "startup/auth/LoginController.h"

#include <cstdio>
#include <stdexcept>
#include <sys/utsname.h>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppState.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "server/rest/RestClient.h"
#include "startup/auth/AuthController.h"
#include "startup/common/Placeholders.h"
#include "startup/common/StartupSettings.h"
#include "startup/profile/AvatarsManager.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

namespace {
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }
platform::RuntimePlatform CurrentPlatform() {
    return platform::Engine::Current().Service<platform::AppState>().platform();
}

// An empty text counts as blank too, because the search then finds nothing and gives npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Why the answer's player cannot be signed in, or empty when it can. A null "user" reads as the
// empty record.
std::string MissingPlayerParts(const User& user) {
    // An id of 0 alone does not reject the answer; the other four parts must be absent as well. Id
    // 0 with a profile passes both checks, while id 5 without a profile stops at the next one.
    if (user.id == 0 && !user.profile && !user.misc && !user.notificationSettings && !user.gameSettings)
        return "it holds no player record";
    if (!user.profile) return "the player record has no profile";
    return {};
}

// The device's operating system as the login request reports it, e.g. "Desktop (Linux 6.1.0)".
std::string OperatingSystemDescription() {
    std::string kind;
    switch (CurrentPlatform()) {
        case platform::RuntimePlatform::Android: kind = "Android"; break;
        case platform::RuntimePlatform::IPhonePlayer: kind = "iOS"; break;
        case platform::RuntimePlatform::Editor: kind = "Editor"; break;
        case platform::RuntimePlatform::Desktop: kind = "Desktop"; break;
    }
    utsname system{};
    // When uname fails the system struct holds nothing usable, so the bare kind is reported, e.g.
    // "Android".
    if (uname(&system) != 0) return kind;
    return kind + " (" + system.sysname + " " + system.release + ")";
}

// The ban's end on the device's local clock, as "yyyy-MM-dd HH:mm:ss".
std::string LocalTimeText(const DateTime& utc) {
    auto millis = utc.ToUnixMilliseconds();
    // The offset is looked up for the moment the ban ends, not for now, so a clock change in
    // between is counted. At an offset of 120 minutes, 120 * 60000 adds 7200000 ms and 22:30 UTC
    // reads 00:30 on the next day. The cast makes the product 64-bit.
    millis += static_cast<std::int64_t>(platform::Engine::Current().Service<platform::Device>().UtcOffsetMinutes(millis)) * 60000;
    const auto local = DateTime::FromUnixMilliseconds(millis);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month, local.day, local.hour,
                  local.minute, local.second);
    return text;
}
}  // namespace

// The buttons are bound at once, while the automatic login waits in its own routine for the game
// data.
void LoginController::Start() {
    BindButton(guestLoginButton, guestSignInProviderFlow.get(), AuthProviderType::GUEST);
    BindButton(fbLoginButton, facebookSignInProviderFlow.get(), AuthProviderType::FACEBOOK);
    BindButton(appleLoginButton, appleSignInProviderFlow.get(), AuthProviderType::APPLE_ID);
    BindButton(gpgLoginButton, googlePlayGamesSignInProviderFlow.get(), AuthProviderType::GOOGLE_PLAY_GAMES);
    StartRoutine(WaitForStartup());
}

void LoginController::OnDestroy() {
    // Both subscriptions capture a plain this, so an answer arriving after destruction would call
    // into a dead object if they were not disposed here.
    loginRequest_.Dispose();
    avatarRequest_.Dispose();
}

// A button the scene left unset is skipped. A button whose flow is missing or unavailable is
// hidden and gets no handler, so a click does not reach GetSignInFlowByType with a provider that
// has no flow.
void LoginController::BindButton(const platform::Ref<platform::Button>& button, const ProviderSignInFlow* flow,
                                 AuthProviderType type) {
    if (!button) return;
    // Only what works here is offered; the others would only answer "not available".
    if (!flow || !flow->IsAvailable()) {
        button->gameObject().SetActive(false);
        return;
    }
    // AddTo ties the click subscription to this component, which the handler captures as a plain
    // pointer.
    button->onClick().Subscribe([this, type](platform::Unit) { TryToSignIn(type); }).AddTo(*this);
}

platform::Routine LoginController::WaitForStartup() {
    platform::WaitUntil initialized{[] { return GameData::IsInitialized(); }};
    co_await initialized;
    TryToQuickLogin();
}

void LoginController::TryToQuickLogin() {
    // IsFirstOpen stands on the left because it also writes the marker: the first run is used up
    // even when the remote flag is off, and switching the flag on later does not bring the
    // first-open sign-in to that device.
    if (IsFirstOpen() && RemoteConfig::GetBoolean(RemoteConfig::Keys::ForceFirstOpenSignIn)) {
        TryFirstOpenSignIn();
        return;
    }
    if (auto type = ProviderSignInFlow::GetLastSignInProvider()) {
        GetSignInFlowByType(*type).StartQuickLogin([this](const SignInProviderAuthResponse& r) { OnProviderLoginSuccess(r); },
                                                   [this](const std::string& m) { OnQuickLoginFailed(m); });
        return;
    }
    // With no provider to try, taking the loading screen away leaves the player with the buttons.
    LoadingScreenManager::HideLoadingScreen();
}

// Answers true at most once per stored marker, since asking the question sets it; call it once per
// run and keep the result. A remembered provider also means this is not the first open, and in
// that case the marker is not written.
bool LoginController::IsFirstOpen() {
    if (Prefs().HasKey(WasFirstOpenKey) || ProviderSignInFlow::GetLastSignInProvider()) return false;
    Prefs().SetInt(WasFirstOpenKey, 1);
    Prefs().Save();
    return true;
}

void LoginController::TryFirstOpenSignIn() {
    platform::Log::Info("Trying first open sign in");
    const bool android = CurrentPlatform() == platform::RuntimePlatform::Android;
    ProviderSignInFlow& flow = android ? GetSignInFlowByType(AuthProviderType::GOOGLE_PLAY_GAMES)
                                       : GetSignInFlowByType(AuthProviderType::GUEST);
    // Read before the flow starts, so that both callbacks can carry the provider by value and tell
    // the Google Play Games result from the guest one.
    const auto type = flow.ProviderTypeType();
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, true);
    flow.StartSignInFlow(
        [this, type](const SignInProviderAuthResponse& r) {
            GameAnalytics::LogFirstLoginResult(type == AuthProviderType::GOOGLE_PLAY_GAMES
                                                   ? GameAnalytics::FirstLoginResult::GOOGLE_PLAY_GAMES
                                                   : GameAnalytics::FirstLoginResult::GUEST);
            OnProviderLoginSuccess(r);
        },
        [this, type](const std::string& m) { OnFirstOpenSignInFailed(m, type); });
}

// Allows one fallback: a failed Google Play Games attempt starts a guest attempt, whose failure
// comes back here with GUEST and ends the chain. On Android that makes two attempts at most,
// elsewhere one, and FAILED is logged only after the guest attempt.
void LoginController::OnFirstOpenSignInFailed(const std::string& message, AuthProviderType type) {
    if (type == AuthProviderType::GUEST) {
        OnQuickLoginFailed(message);
        GameAnalytics::LogFirstLoginResult(GameAnalytics::FirstLoginResult::FAILED);
        return;
    }
    GetSignInFlowByType(AuthProviderType::GUEST)
        .StartSignInFlow(
            [this](const SignInProviderAuthResponse& r) {
                GameAnalytics::LogFirstLoginResult(GameAnalytics::FirstLoginResult::GUEST);
                OnProviderLoginSuccess(r);
            },
            [this](const std::string& m) { OnFirstOpenSignInFailed(m, AuthProviderType::GUEST); });
}

// The player did not ask for this attempt, so its failure is only logged and no dialog appears.
void LoginController::OnQuickLoginFailed(const std::string& message) {
    platform::Log::Warning("Quick Login failed: " + message);
    LoadingScreenManager::HideLoadingScreen();
}

ProviderSignInFlow& LoginController::GetSignInFlowByType(AuthProviderType type) {
    ProviderSignInFlow* flow = nullptr;
    switch (type) {
        case AuthProviderType::GUEST: flow = guestSignInProviderFlow.get(); break;
        case AuthProviderType::FACEBOOK: flow = facebookSignInProviderFlow.get(); break;
        case AuthProviderType::APPLE_ID: flow = appleSignInProviderFlow.get(); break;
        case AuthProviderType::GOOGLE_PLAY_GAMES: flow = googlePlayGamesSignInProviderFlow.get(); break;
    }
    // Reached when the scene left the flow unset or when the value is not one of the four cases.
    // The switch has no default, so the null pointer covers both.
    if (!flow) throw std::out_of_range("No sign-in flow for provider " + std::to_string(static_cast<int>(type)));
    return *flow;
}

// The flow is started from the callback given to ShowLoadingScreen, not directly. That callback
// and the two inside it hold a reference they can test, as the screen may be gone by the time they
// run.
void LoginController::TryToSignIn(AuthProviderType type) {
    auto self = RefAs<LoginController>();
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [self, type] {
        if (!self) return;
        self->GetSignInFlowByType(type).StartSignInFlow(
            [self](const SignInProviderAuthResponse& r) { if (self) self->OnProviderLoginSuccess(r); },
            [self](const std::string& m) { if (self) self->OnProviderLoginError(m); });
    }, true);
}

void LoginController::OnProviderLoginError(const std::string& message) {
    // A blank message is the flows' way to fail quietly: a cancelled Apple sign-in passes one, so
    // the loading screen goes away without an error dialog.
    if (!IsBlank(message)) DialogsSpawner::ShowCriticalError(message);
    LoadingScreenManager::HideLoadingScreen();
}

// Having the provider's credentials does not sign the player in yet; they are only copied into the
// request, and the game server's answer decides.
void LoginController::OnProviderLoginSuccess(const SignInProviderAuthResponse& response) {
    AuthLoginRequest request;
    request.authProvider = response.authProviderType;
    request.providerUserId = response.AuthProviderId;
    request.operatingSystem = OperatingSystemDescription();
    request.authProviderToken = response.AuthProviderToken;
    request.versionCode = GameData::VersionCode();
    request.firebaseMessagingToken = response.FirebaseMessagingToken;
    // Copied out because the response is a reference that need not outlive this call, while the
    // server's answer comes later.
    const auto type = response.authProviderType;
    // Setting a new subscription disposes the one held before, so a second attempt replaces a
    // login request still under way and only the latest answer is handled.
    loginRequest_.Set(RestClient::Auth().Login(request).Subscribe(
        [this, type](const UserLoginResponse& answer) { OnLoginResponse(answer, type); },
        [this](std::exception_ptr e) { HandleLoginErrors(e); }));
}

void LoginController::HandleLoginErrors(std::exception_ptr error) {
    ExceptionExtensions::LogException(error);
    // The exception goes to the log only; the player reads a general translated text instead of
    // its details.
    DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
}

// The order of the checks matters: an answer without a token, a banned player and an unusable
// player record all return before InitializeAuthorization, so none of them starts a session or
// replaces the current user.
void LoginController::OnLoginResponse(const UserLoginResponse& answer, AuthProviderType type) {
    if (answer.accessToken.empty()) {
        LoadingScreenManager::HideLoadingScreen();
        return;
    }
    if (answer.isBanned) {
        ShowBannedDialog(answer);
        LoadingScreenManager::HideLoadingScreen();
        return;
    }
    // Every screen after sign-in reads the player's profile (balances, level); a lobby without one
    // would show no coins and lock every machine. Null balances or level fail the answer's parse.
    if (const std::string problem = MissingPlayerParts(answer.user); !problem.empty()) {
        platform::Log::Error("The sign-in answer cannot be used: " + problem);
        DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
        return;
    }
    AuthController::InitializeAuthorization(AuthData{answer.accessToken, answer.refreshToken});
    // The answer is a const reference, so the player is copied into a shared object that GameData
    // can keep and the lines below can fill in.
    auto user = std::make_shared<User>(answer.user);
    GameData::User() = user;
    if (user->profile) {
        // The old values start equal to the current ones: a player arriving at level 12 with 5000
        // coins gets 12 and 5000 here, so the sign-in itself does not look like a level-up or a
        // win.
        user->profile->oldLevel = user->profile->level.Value();
        user->profile->coinsOldVal = user->profile->coins.Value();
    }
    // The role comes from the answer itself, not from its player record, so the copy above does
    // not bring it along.
    user->ClubMemberRole = answer.clubPermissions;
    const std::string avatar = user->profile ? user->profile->avatar : std::string();
    // Without an avatar name there is nothing to wait for, and the lobby is loaded straight away.
    if (IsBlank(avatar)) {
        SuccessfullyLoggedIn(answer, type);
        return;
    }
    avatarRequest_.Set(AvatarsManager::GetUserAvatar(-1, avatar).Subscribe(
        [this, answer, type](const platform::Sprite&) { SuccessfullyLoggedIn(answer, type); }));
}

void LoginController::SuccessfullyLoggedIn(const UserLoginResponse&, AuthProviderType type) {
    // Logged here and not at the provider's success, so a login that the server refused or that
    // ended in a ban is not counted.
    LogLoginEventInAnalytics(type);
    platform::Engine::Current().scenes().LoadScene(LobbySceneName);
}

// Translates the server's provider type into the analytics one; the names differ for Apple. A new
// provider needs a case here, or its logins go unlogged.
void LoginController::LogLoginEventInAnalytics(AuthProviderType type) {
    using Method = GameAnalytics::LoginMethod;
    switch (type) {
        case AuthProviderType::FACEBOOK: return GameAnalytics::LogLoginEvent(Method::FACEBOOK);
        case AuthProviderType::APPLE_ID: return GameAnalytics::LogLoginEvent(Method::APPLE_SIGN_IN);
        case AuthProviderType::GOOGLE_PLAY_GAMES: return GameAnalytics::LogLoginEvent(Method::GOOGLE_PLAY_GAMES);
        case AuthProviderType::GUEST: return GameAnalytics::LogLoginEvent(Method::GUEST);
    }
}

// Whether an end time is present picks the text. In the temporary one the end time comes first and
// moves the support page to second place, so the two translations number their placeholders
// differently.
void LoginController::ShowBannedDialog(const UserLoginResponse& answer) {
    const std::string message =
        answer.bannedUntil
            ? FormatPlaceholders(I18n::Get("BAN_TEMP"), {LocalTimeText(*answer.bannedUntil), StartupSettings::SupportPageUrl, "0", "?"})
            : FormatPlaceholders(I18n::Get("BAN_PERM"), {StartupSettings::SupportPageUrl, "0", "?"});
    DialogBuilder::ShowSimpleInformationDialog(message);
}

}  // namespace game
