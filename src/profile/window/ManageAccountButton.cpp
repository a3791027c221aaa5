/*
 * Takes a click through a token request to a web page opened in the browser. Start wires the
 * click, OnButtonClicked sends the request and OnExternalApiTokenLoaded builds the address; both
 * subscriptions are tied to the component.
 */
#include "profile/window/ManageAccountButton.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/config/Urls.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "platform/services/Log.h"
#include "profile/edit/PlayerProfileDataSource.h"
#include "server/rest/PathValue.h"

namespace game {

void ManageAccountButton::Start() {
    if (button) button->onClick().Subscribe([this](platform::Unit) { OnButtonClicked(); }).AddTo(*this);
}

void ManageAccountButton::OnButtonClicked() {
    // The endpoint logs its own failure; nothing opens then.
    PlayerProfileDataSource::GetExternalApiToken()
        .Subscribe([this](const UserExternalApiAccessTokenResponse& response) { OnExternalApiTokenLoaded(response); },
                   [](std::exception_ptr) {})
        .AddTo(*this);
}

void ManageAccountButton::OnExternalApiTokenLoaded(const UserExternalApiAccessTokenResponse& response) {
    std::string page;
    try {
        // An exception from the address lookup is logged here and ends the click, so it does not
        // escape into the subscription.
        page = Urls::KvAccountManagementURL();
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return;
    }
    if (page.empty()) {
        platform::Log::Warning("The build has no account-management page to open");
        return;
    }
    // Encoding keeps characters such as & or + in the token from being read as query syntax.
    platform::Engine::Current().Service<platform::Browser>().OpenURL(page + "/?token=" + rest::PercentEncode(response.token));
}

}  // namespace game
