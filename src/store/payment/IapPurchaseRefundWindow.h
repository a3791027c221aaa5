// The window shown when a paid purchase was not completed on the server: the critical-error window
// (its button, or the app going to the background, returns to sign-in) with a support button that
// opens the support page, a deployment setting. ShowIapPurchaseRefundWindow opens it over every
// other window, under the critical-error container; without a dialogs spawner it logs and opens
// nothing.
#pragma once

#include "platform/toolkit/Button.h"
#include "ui/dialogs/ConnectionErrorWindow.h"

namespace game {

class IapPurchaseRefundWindow : public ConnectionErrorWindow {
public:
    platform::Ref<platform::Button> supportButton;

protected:
    void Start() override;
};

platform::Ref<IapPurchaseRefundWindow> ShowIapPurchaseRefundWindow();

}  // namespace game
