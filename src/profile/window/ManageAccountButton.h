// The button that opens the account-management web page: each click asks the server for an
// external-API token and, on the answer, opens the build environment's account page with the token
// in its query (percent-encoded). The token never reaches the log. A failed request opens nothing.
// A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "server/rest/UserWs.h"
#include "ui/buttons/KvButton.h"

namespace game {

class ManageAccountButton : public platform::Component {
public:
    platform::Ref<KvButton> button;

    void OnButtonClicked();
    void OnExternalApiTokenLoaded(const UserExternalApiAccessTokenResponse& response);

protected:
    void Start() override;
};

}  // namespace game
