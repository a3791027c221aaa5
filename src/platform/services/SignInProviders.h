// The four sign-in providers the sign-in screen can offer: the device's own identity (guests),
// Facebook login, Sign in with Apple and Google Play Games. Each says whether it works on this
// device; the screen shows only those that do. Outcomes arrive through callbacks on the main thread.
// On the desktop the guest identity is a random id made once and kept in the preferences, and the
// other three report, every time they are asked, that they are not available here. Tests install
// the scripted versions. Contents: GuestIdentity, FacebookLogin, AppleSignIn, GooglePlayGames.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PlatformService.h"

namespace platform {

// ---- GuestIdentity: the device's own identifier.
class GuestIdentity {
public:
    virtual ~GuestIdentity() = default;
    // Nothing when the platform cannot tell (the failure is logged).
    virtual std::optional<std::string> GetDeviceId() = 0;
    static GuestIdentity& Get();
};

class DesktopGuestIdentity final : public GuestIdentity {
public:
    static constexpr const char* PrefsKey = "desktop_device_id";
    explicit DesktopGuestIdentity(Engine& engine) : engine_(engine) {}
    std::optional<std::string> GetDeviceId() override;

private:
    Engine& engine_;
};

class ScriptedGuestIdentity final : public GuestIdentity {
public:
    std::optional<std::string> deviceId = "scripted-device-id";
    std::optional<std::string> GetDeviceId() override { return deviceId; }
};

// ---- FacebookLogin.
struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;
};

struct FacebookLoginResult {
    bool cancelled = false;
    std::string error;  // blank when none
};

class FacebookLogin {
public:
    virtual ~FacebookLogin() = default;
    virtual bool IsAvailable() const = 0;
    virtual bool IsInitialized() const = 0;
    // onDone may be empty; it runs once the attempt is over, initialised or not.
    virtual void Init(std::function<void()> onDone) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> onDone) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    static FacebookLogin& Get();
};

class DesktopFacebookLogin final : public FacebookLogin {
public:
    explicit DesktopFacebookLogin(Engine&) {}
    bool IsAvailable() const override { return false; }
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()> onDone) override;
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> onDone) override;
    void LogOut() override {}
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return std::nullopt; }
};

class ScriptedFacebookLogin final : public FacebookLogin {
public:
    bool available = true;
    bool initialized = true;
    bool initSucceeds = true;
    bool loggedIn = false;
    FacebookLoginResult nextResult;  // a login succeeds unless it is cancelled or has an error
    FacebookAccessToken token{"fb-user", "fb-token"};
    std::vector<std::string> requestedPermissions;
    int logOuts = 0;
    int inits = 0;

    bool IsAvailable() const override { return available; }
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onDone) override;
    bool IsLoggedIn() const override { return loggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> onDone) override;
    void LogOut() override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
};

// ---- AppleSignIn.
struct AppleIdCredential {
    std::string userId;
    std::string authorizationCode;  // the code's bytes
    std::optional<std::string> givenName;
    std::optional<std::string> familyName;
    std::optional<std::string> email;
};

struct AppleSignInError {
    int code = 0;  // 1001: cancelled by the player
    std::string localizedFailureReason;
    std::string localizedRecoverySuggestion;
};

struct AppleSignInOutcome {
    // A credential of another kind than an Apple ID credential leaves both empty.
    std::optional<AppleIdCredential> credential;
    std::optional<AppleSignInError> error;
};

class AppleSignIn {
public:
    static constexpr int ErrorCanceled = 1001;
    virtual ~AppleSignIn() = default;
    virtual bool IsSupported() const = 0;
    // Asks for the full name and the e-mail address. May throw.
    virtual void LoginWithAppleId(std::function<void(const AppleSignInOutcome&)> onDone) = 0;
    // Without nonce or state. May throw.
    virtual void QuickLogin(std::function<void(const AppleSignInOutcome&)> onDone) = 0;
    static AppleSignIn& Get();
};

class DesktopAppleSignIn final : public AppleSignIn {
public:
    explicit DesktopAppleSignIn(Engine&) {}
    bool IsSupported() const override { return false; }
    void LoginWithAppleId(std::function<void(const AppleSignInOutcome&)> onDone) override;
    void QuickLogin(std::function<void(const AppleSignInOutcome&)> onDone) override;
};

class ScriptedAppleSignIn final : public AppleSignIn {
public:
    bool supported = true;
    AppleSignInOutcome nextOutcome;
    int logins = 0;
    int quickLogins = 0;
    bool IsSupported() const override { return supported; }
    void LoginWithAppleId(std::function<void(const AppleSignInOutcome&)> onDone) override;
    void QuickLogin(std::function<void(const AppleSignInOutcome&)> onDone) override;
};

// ---- GooglePlayGames.
enum class GooglePlayGamesStatus { Success, Canceled, InternalError };

class GooglePlayGames {
public:
    virtual ~GooglePlayGames() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(GooglePlayGamesStatus)> onDone) = 0;
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> onCode) = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerImageUrl() const = 0;
    static GooglePlayGames& Get();
};

class DesktopGooglePlayGames final : public GooglePlayGames {
public:
    explicit DesktopGooglePlayGames(Engine&) {}
    bool IsAvailable() const override { return false; }
    void Activate() override {}
    // Logs that the platform is not available here and answers InternalError.
    void Authenticate(std::function<void(GooglePlayGamesStatus)> onDone) override;
    void RequestServerSideAccess(bool, std::function<void(const std::string&)>) override {}
    std::string PlayerId() const override { return ""; }
    std::string PlayerImageUrl() const override { return ""; }
};

class ScriptedGooglePlayGames final : public GooglePlayGames {
public:
    bool available = true;
    GooglePlayGamesStatus status = GooglePlayGamesStatus::Success;
    std::string serverAuthCode = "gpg-auth-code";
    std::string playerId = "gpg-player";
    std::string imageUrl;
    int authentications = 0;
    std::vector<bool> serverAccessRequests;  // the forceRefreshToken of each
    bool IsAvailable() const override { return available; }
    void Activate() override {}
    void Authenticate(std::function<void(GooglePlayGamesStatus)> onDone) override {
        ++authentications;
        if (onDone) onDone(status);
    }
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> onCode) override {
        serverAccessRequests.push_back(forceRefreshToken);
        if (onCode) onCode(serverAuthCode);
    }
    std::string PlayerId() const override { return playerId; }
    std::string PlayerImageUrl() const override { return imageUrl; }
};

inline GuestIdentity& GuestIdentity::Get() { return PlatformService<GuestIdentity, DesktopGuestIdentity>(); }
inline FacebookLogin& FacebookLogin::Get() { return PlatformService<FacebookLogin, DesktopFacebookLogin>(); }
inline AppleSignIn& AppleSignIn::Get() { return PlatformService<AppleSignIn, DesktopAppleSignIn>(); }
inline GooglePlayGames& GooglePlayGames::Get() { return PlatformService<GooglePlayGames, DesktopGooglePlayGames>(); }

}  // namespace platform
