// The signed-in session for the whole process: keeps the token pair, refreshes the access token
// after every 720 s of game time (the frame clock, which stands still in the background), refreshes
// at once behind the loading screen when the app returns from a longer absence (device clock), and
// ends the session with "SESSION_EXPIRED" when a refresh finally fails. A single instance under the
// persistent root; the statics act on it. It owns the token that AccessToken::Current() hands to the
// layers below. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "startup/auth/AuthData.h"

namespace game {

struct UserAuthAccessTokenResponse;

class AuthController : public Singleton<AuthController> {
public:
    static constexpr double RefreshTokenRetryDelaySeconds = 5;
    static constexpr int RefreshTokenAttempts = 4;
    static constexpr int AccessTokenTtl = 900;
    // Four fifths of the token's lifetime: the periodic wait and the long-absence threshold alike.
    static constexpr double RefreshIntervalSeconds = AccessTokenTtl * 4 / 5;
    static constexpr const char* AppleUserPrefsKey = "APPLE_USER";

    // The current access token; nothing while there is no session.
    static std::optional<std::string> AccessToken();
    // Starts a session: keeps the pair, publishes the access token and starts the refresh wait.
    static void InitializeAuthorization(AuthData authData);
    // Ends the session, logs out of Facebook, forgets the Apple user and the last provider.
    static void ClearAuthData();

    bool HasSession() const { return _authData.has_value(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Initialize(AuthData authData);
    void Clear();
    void StartRefreshWait();
    void StopRefresh();
    platform::Routine RefreshWait();
    void RequestRefresh();
    void RefreshAfterApplicationPause();

    void OnNewAccessTokenRetrieved(const UserAuthAccessTokenResponse& response);
    void OnNewAccessTokenRetrievedAfterApplicationPause(const UserAuthAccessTokenResponse& response);
    void OnRefreshTokenFailure(std::exception_ptr error);
    void OnRefreshTokenRetryError(std::exception_ptr error);

    static std::int64_t DeviceNowMillis();

    std::optional<AuthData> _authData;
    platform::SerialDisposable _refreshTokenRequestDisposable;
    platform::RoutineHandle refreshWait_;
    // Device clock, ms since 1970: the session start or the last successful refresh.
    std::int64_t _lastTokenRefresh = 0;
    // The first frame after a return from the background spans the absence; it is not game time.
    bool skipNextFrameDelta_ = false;
};

}  // namespace game
