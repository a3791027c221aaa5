/*
 * Keeps a signed-in session's access token fresh. Initialize stores the session data, publishes
 * the token through the shared AccessToken holder and starts a wait that counts foreground time;
 * when it ends, a new token is requested, and its arrival starts the next wait. A return from the
 * background after the interval has passed on the clock refreshes at once, behind a loading
 * screen. Both paths share one request slot, and a final failure on either clears the session and
 * shows the expiry error.
 */
#include "startup/auth/AuthController.h"

#include <cmath>

#include "foundation/AccessToken.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/SignInProviders.h"
#include "server/rest/RestClient.h"
#include "startup/auth/LastSignInProvider.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

namespace {
// Asks for existence first, so the callers get null when there is no controller and can take their
// own fallback.
AuthController* Live() { return AuthController::instanceExists() ? AuthController::instance() : nullptr; }
}  // namespace

std::optional<std::string> AuthController::AccessToken() {
    auto* live = Live();
    if (!live || !live->_authData) return std::nullopt;
    return live->_authData->AccessToken;
}

void AuthController::InitializeAuthorization(AuthData authData) {
    if (auto* live = instance()) live->Initialize(std::move(authData));
}

void AuthController::ClearAuthData() {
    if (auto* live = Live()) {
        live->Clear();
        return;
    }
    // Without a session keeper there is still a token and provider memory to forget.
    ::game::AccessToken::Clear();
    LastSignInProvider::ClearLastProviderPrefs();
}

// The base class runs first because it settles which object is the instance; a duplicate then
// leaves before it touches the shared hook.
void AuthController::Awake() {
    Singleton::Awake();
    if (instance() != this) return;
    // The hook calls the static method and captures no object, so it holds no pointer to this
    // controller.
    NeighbourServices::current().clearAuthData = [] { AuthController::ClearAuthData(); };
}

// A duplicate must not undo the hook that the real instance installed. The pending request is
// dropped because its callbacks capture this object.
void AuthController::OnDestroy() {
    if (!instanceExists() || instance() != this) return;
    _refreshTokenRequestDisposable.Dispose();
    NeighbourServices::current().clearAuthData = [] { ::game::AccessToken::Clear(); };
}

// The old wait and request are stopped first, so a late reply for the previous session cannot
// overwrite the new tokens.
void AuthController::Initialize(AuthData authData) {
    StopRefresh();
    _authData = std::move(authData);
    ::game::AccessToken::Set(_authData->AccessToken);
    _lastTokenRefresh = DeviceNowMillis();
    StartRefreshWait();
}

void AuthController::Clear() {
    // With the data gone, RequestRefresh, OnApplicationPause and a late token reply all return
    // early.
    _authData.reset();
    ::game::AccessToken::Clear();
    StopRefresh();
    auto& facebook = platform::FacebookLogin::Get();
    if (facebook.IsInitialized() && facebook.IsLoggedIn()) facebook.LogOut();
    auto& prefs = platform::Engine::Current().Service<platform::Preferences>();
    prefs.SetString(AppleUserPrefsKey, "");
    LastSignInProvider::ClearLastProviderPrefs();
    prefs.Save();
}

// Stops a wait still running, so there is one at a time, and drops a skip flag left by an earlier
// resume, which would cost the new wait a frame.
void AuthController::StartRefreshWait() {
    if (refreshWait_) StopRoutine(refreshWait_);
    skipNextFrameDelta_ = false;
    refreshWait_ = StartRoutine(RefreshWait());
}

void AuthController::StopRefresh() {
    _refreshTokenRequestDisposable.Set({});
    if (refreshWait_) StopRoutine(refreshWait_);
    refreshWait_ = {};
}

platform::Routine AuthController::RefreshWait() {
    // Counted frame by frame so that time spent in the background does not count, however the host
    // delivers the frame that follows the return.
    double waited = 0;
    // The small tolerance absorbs rounding in the sum: ten steps of 0.1 add up to
    // 0.9999999999999999, which would otherwise take one more frame to reach 1.
    while (waited + 1e-6 < RefreshIntervalSeconds) {
        co_await platform::NextFrame{};
        // The exchange reads and clears the flag together, so one resume discards one frame, whose
        // delta may span the time in the background.
        if (std::exchange(skipNextFrameDelta_, false) || platform::Engine::Current().applicationPaused()) continue;
        waited += platform::Time::deltaTime();
    }
    // Forgotten before the request, because a reply or failure may call StopRoutine on this handle
    // while the routine is still finishing.
    refreshWait_ = {};
    RequestRefresh();
}

// Failed attempts are logged by OnRefreshTokenRetryError; the error that remains when the attempts
// run out goes to OnRefreshTokenFailure.
void AuthController::RequestRefresh() {
    if (!_authData) return;
    platform::Log::Info("Trying to refresh access token");
    auto request = platform::RetryWithDelay(RestClient::Auth().RefreshAuthToken(_authData->RefreshToken),
                                            RefreshTokenAttempts, RefreshTokenRetryDelaySeconds,
                                            [this](std::exception_ptr e) { OnRefreshTokenRetryError(e); });
    _refreshTokenRequestDisposable.Set(request.Subscribe(
        [this](const UserAuthAccessTokenResponse& r) { OnNewAccessTokenRetrieved(r); },
        [this](std::exception_ptr e) { OnRefreshTokenFailure(e); }));
}

// The frame count leaves out background time, so the clock is checked here. With an interval of
// 600 s and a last refresh at 1,000,000 ms, the threshold is 1,600,000, and a refresh starts from
// 1,600,001. Before that, the running wait carries on with what it has counted.
void AuthController::OnApplicationPause(bool paused) {
    if (!_authData || paused) return;
    skipNextFrameDelta_ = true;
    const auto threshold = _lastTokenRefresh + static_cast<std::int64_t>(RefreshIntervalSeconds * 1000);
    if (threshold < DeviceNowMillis()) RefreshAfterApplicationPause();
}

// Makes a single attempt without retries, as the player is held behind the loading screen.
// Stopping the wait first keeps it from sending a second request meanwhile.
void AuthController::RefreshAfterApplicationPause() {
    platform::Log::Info("Trying to refresh access token after application pause");
    StopRefresh();
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, true);
    _refreshTokenRequestDisposable.Set(RestClient::Auth().RefreshAuthToken(_authData->RefreshToken).Subscribe(
        [this](const UserAuthAccessTokenResponse& r) { OnNewAccessTokenRetrievedAfterApplicationPause(r); },
        [this](std::exception_ptr e) { OnRefreshTokenFailure(e); }));
}

void AuthController::OnNewAccessTokenRetrieved(const UserAuthAccessTokenResponse& response) {
    platform::Log::Info("Access token refreshed");
    if (!_authData) return;
    _lastTokenRefresh = DeviceNowMillis();
    // The reply supplies just the access token, so the refresh token is carried over from the
    // current data.
    _authData = AuthData{response.accessToken, _authData->RefreshToken};
    ::game::AccessToken::Set(_authData->AccessToken);
    StartRefreshWait();
}

void AuthController::OnNewAccessTokenRetrievedAfterApplicationPause(const UserAuthAccessTokenResponse& response) {
    LoadingScreenManager::HideLoadingScreen();
    OnNewAccessTokenRetrieved(response);
}

// Reached after the last retry, or after the one attempt that follows a pause; the player has to
// sign in again.
void AuthController::OnRefreshTokenFailure(std::exception_ptr error) {
    platform::Log::Error("Failed to refresh access token.\nCaused by:\n" + platform::Log::Describe(error));
    ClearAuthData();
    DialogsSpawner::ShowCriticalError(I18n::Get("SESSION_EXPIRED"));
}

void AuthController::OnRefreshTokenRetryError(std::exception_ptr error) {
    platform::Log::Warning("Failed to refresh access token, retrying in " +
                           std::to_string(static_cast<int>(RefreshTokenRetryDelaySeconds)) + "s.\nCause:\n" +
                           platform::Log::Describe(error));
}

std::int64_t AuthController::DeviceNowMillis() {
    return platform::Engine::Current().Service<platform::Device>().UtcNowMillis();
}

}  // namespace game
