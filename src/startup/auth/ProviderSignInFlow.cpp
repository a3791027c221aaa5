/*
 * Carries one sign-in attempt from its start to a single result. Either start method stores the
 * callbacks through Begin, checks availability and hands over to the provider's own request
 * method. The subclass later reports through SetSignInSuccessful or SetSignInFailed, and the
 * in-progress flag makes further reports of the same attempt do nothing.
 */
#include "startup/auth/ProviderSignInFlow.h"

#include "foundation/DebugGameData.h"
#include "foundation/GameData.h"
#include "foundation/push/PushNotificationsManager.h"
#include "platform/services/Log.h"
#include "startup/auth/LastSignInProvider.h"

namespace game {

void ProviderSignInFlow::Begin(SuccessAction onSuccess, FailureAction onFailure) {
    _onSuccessAction = std::move(onSuccess);
    _onFailureAction = std::move(onFailure);
    _inProgress = true;
}

void ProviderSignInFlow::StartSignInFlow(SuccessAction onSuccess, FailureAction onFailure) {
    platform::Log::Info("[ProviderSignInFlow] Requesting sign in (" + ProviderName() + ")");
    // Must come before the availability check: SetSignInFailed ignores a report while no attempt
    // is open, so the caller would otherwise hear nothing.
    Begin(std::move(onSuccess), std::move(onFailure));
    if (!IsAvailable()) return SetSignInFailed(ProviderName() + " sign-in is not available on this device");
    RequestCredentials();
}

void ProviderSignInFlow::StartQuickLogin(SuccessAction onSuccess, FailureAction onFailure) {
    platform::Log::Info("[ProviderSignInFlow] Requesting quick login (" + ProviderName() + ")");
    Begin(std::move(onSuccess), std::move(onFailure));
    if (!IsAvailable()) return SetSignInFailed(ProviderName() + " sign-in is not available on this device");
    RequestQuickLoginCredentials();
}

void ProviderSignInFlow::SetSignInSuccessful(const SignInProviderAuthResponse& response) {
    // Drops a late or repeated report, such as a provider calling back twice, so the callback is
    // not run again.
    if (!_inProgress) return;
    _inProgress = false;
    DebugGameData::Auth.Id = response.AuthProviderId;
    DebugGameData::Auth.Provider = ProviderName();
    // The callback is moved out of the member before it runs, so it may start a new attempt on
    // this flow without its new callback being erased.
    if (auto action = std::exchange(_onSuccessAction, nullptr)) action(response);
    LastSignInProvider::UpdateLastProviderPrefs(ProviderTypeType());
}

void ProviderSignInFlow::SetSignInFailed(const std::string& message) {
    if (!_inProgress) return;
    _inProgress = false;
    _onSuccessAction = nullptr;
    if (auto action = std::exchange(_onFailureAction, nullptr)) action(message);
    ClearLastProviderPrefs();
}

std::optional<AuthProviderType> ProviderSignInFlow::GetLastSignInProvider() {
    return LastSignInProvider::GetLastSignInProvider();
}

void ProviderSignInFlow::ClearLastProviderPrefs() { LastSignInProvider::ClearLastProviderPrefs(); }

SignInProviderAuthResponse ProviderSignInFlow::MakeResponse(std::string id, std::string token,
                                                            std::string avatarUrl) const {
    SignInProviderAuthResponse response;
    response.authProviderType = ProviderTypeType();
    response.AuthProviderId = std::move(id);
    response.AuthProviderToken = std::move(token);
    response.AvatarUrl = std::move(avatarUrl);
    response.CodeVersion = GameData::VersionCode();
    // Without a push manager the messaging token stays unset, and the sign-in goes on without it.
    if (PushNotificationsManager::instanceExists())
        response.FirebaseMessagingToken = PushNotificationsManager::instance()->MessagingToken();
    return response;
}

}  // namespace game
