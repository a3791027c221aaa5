/*
 * Implements the desktop and scripted sign-in providers. The desktop guest identity reads its id
 * from the preferences and creates it on first use; the other desktop providers answer with an
 * error result or an exception. The scripted ones record each call and reply at once from fields
 * the test sets beforehand, so their callbacks run before the call returns.
 */
#include "platform/services/SignInProviders.h"

#include <random>
#include <stdexcept>

#include "platform/services/Log.h"
#include "platform/services/Preferences.h"

namespace platform {

namespace {
constexpr const char* kNotHere = " is not available on this platform";

// Sixteen hex digits of four bits each make a 64-bit id.
std::string NewDeviceId() {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) id.push_back(kHex[entropy() % 16]);
    return id;
}
}  // namespace

std::optional<std::string> DesktopGuestIdentity::GetDeviceId() {
    try {
        auto& prefs = engine_.Service<Preferences>();
        auto id = prefs.GetString(PrefsKey);
        if (id.empty()) {
            id = NewDeviceId();
            prefs.SetString(PrefsKey, id);
            // Saved before the id is handed out, so an exception here yields no id instead of one
            // whose saving failed.
            prefs.Save();
        }
        return id;
    } catch (const std::exception& e) {
        Log::Exception(e, "GuestIdentity");
        return std::nullopt;
    }
}

void DesktopFacebookLogin::Init(std::function<void()> onDone) {
    Log::Warning(std::string("Facebook login") + kNotHere);
    if (onDone) onDone();
}

void DesktopFacebookLogin::LogInWithReadPermissions(const std::vector<std::string>&,
                                                    std::function<void(const FacebookLoginResult&)> onDone) {
    // Cancelled stays false and the error is filled in, so the caller can tell this from a player
    // backing out.
    if (onDone) onDone(FacebookLoginResult{false, std::string("Facebook login") + kNotHere});
}

void ScriptedFacebookLogin::Init(std::function<void()> onDone) {
    ++inits;
    // A failed init leaves the flag as it was. It starts out true, so a test of failure must clear
    // initialized as well as initSucceeds.
    if (initSucceeds) initialized = true;
    if (onDone) onDone();
}

void ScriptedFacebookLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                     std::function<void(const FacebookLoginResult&)> onDone) {
    requestedPermissions = permissions;
    // Set from this attempt alone: a cancelled or failed login also ends an earlier one.
    loggedIn = !nextResult.cancelled && nextResult.error.empty();
    if (onDone) onDone(nextResult);
}

void ScriptedFacebookLogin::LogOut() {
    ++logOuts;
    loggedIn = false;
}

std::optional<FacebookAccessToken> ScriptedFacebookLogin::CurrentAccessToken() const {
    if (!loggedIn) return std::nullopt;
    return token;
}

void DesktopAppleSignIn::LoginWithAppleId(std::function<void(const AppleSignInOutcome&)>) {
    // Reports by exception, and the callback is never run, so callers need a catch around the
    // call.
    throw std::runtime_error(std::string("Sign in with Apple") + kNotHere);
}

void DesktopAppleSignIn::QuickLogin(std::function<void(const AppleSignInOutcome&)>) {
    throw std::runtime_error(std::string("Sign in with Apple") + kNotHere);
}

void ScriptedAppleSignIn::LoginWithAppleId(std::function<void(const AppleSignInOutcome&)> onDone) {
    ++logins;
    if (onDone) onDone(nextOutcome);
}

void ScriptedAppleSignIn::QuickLogin(std::function<void(const AppleSignInOutcome&)> onDone) {
    // Counted apart from the full login, though both answer with nextOutcome, so a test can tell
    // which entry was used.
    ++quickLogins;
    if (onDone) onDone(nextOutcome);
}

void DesktopGooglePlayGames::Authenticate(std::function<void(GooglePlayGamesStatus)> onDone) {
    Log::Warning(std::string("Google Play Games") + kNotHere);
    // The callback gets its answer before Authenticate returns, not on a later frame.
    if (onDone) onDone(GooglePlayGamesStatus::InternalError);
}

}  // namespace platform
