// The base of the four sign-in flows: one request at a time obtains the provider's credentials and
// ends in exactly one of the callbacks, which also keeps "last_sign_in_provider_used" up to date (set
// on success, forgotten on failure). A provider that does not work on this device fails at once with
// a message saying so. Scene components beside LoginController; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "server/rest/AuthWS.h"

namespace game {

struct SignInProviderAuthResponse {
    AuthProviderType authProviderType = AuthProviderType::GUEST;
    std::string AuthProviderId;
    std::string AuthProviderToken;
    std::string AvatarUrl;
    std::int32_t CodeVersion = 0;
    std::optional<std::string> FirebaseMessagingToken;
};

class ProviderSignInFlow : public platform::Component {
public:
    using SuccessAction = std::function<void(const SignInProviderAuthResponse&)>;
    using FailureAction = std::function<void(const std::string&)>;

    virtual std::string ProviderName() const = 0;
    virtual AuthProviderType ProviderTypeType() const = 0;
    // Whether the provider works on this device; the sign-in screen offers only those that do.
    virtual bool IsAvailable() const { return true; }

    bool InProgress() const { return _inProgress; }

    void StartSignInFlow(SuccessAction onSuccess, FailureAction onFailure);
    void StartQuickLogin(SuccessAction onSuccess, FailureAction onFailure);

    static std::optional<AuthProviderType> GetLastSignInProvider();
    static void ClearLastProviderPrefs();

protected:
    virtual void RequestCredentials() = 0;
    virtual void RequestQuickLoginCredentials() = 0;

    void SetSignInSuccessful(const SignInProviderAuthResponse& response);
    void SetSignInFailed(const std::string& message);
    // The response of this flow's type with the build's version code and the current push token; the
    // developer overlay gets the id and the provider name (never the token).
    SignInProviderAuthResponse MakeResponse(std::string id, std::string token, std::string avatarUrl = "") const;

private:
    void Begin(SuccessAction onSuccess, FailureAction onFailure);

    bool _inProgress = false;
    SuccessAction _onSuccessAction;
    FailureAction _onFailureAction;
};

}  // namespace game
