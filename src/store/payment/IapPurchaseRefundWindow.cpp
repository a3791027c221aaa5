/*
 * Builds a critical-error dialog in code and adds a second button that opens the support page in
 * the browser. The show function creates the object tree, fills the references the window works
 * with and activates the root last. Start runs the base class's set-up first and then adds the
 * support button's subscription, which is tied to the window's lifetime.
 */
#include "store/payment/IapPurchaseRefundWindow.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "platform/toolkit/Image.h"
#include "store/payment/StorePaymentSettings.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/windows/UiBuilders.h"

namespace game {

void IapPurchaseRefundWindow::Start() {
    ConnectionErrorWindow::Start();
    if (supportButton)
        supportButton->onClick()
            .Subscribe([](platform::Unit) {
                // The address is read at each click. An empty one, which SupportUrl also returns
                // when the build information cannot be loaded, makes the click do nothing.
                const auto url = StorePaymentSettings::SupportUrl();
                if (!url.empty()) platform::Engine::Current().Service<platform::Browser>().OpenURL(url);
            })
            .AddTo(*this);
}

platform::Ref<IapPurchaseRefundWindow> ShowIapPurchaseRefundWindow() {
    auto* spawner = DialogsSpawner::instance();
    if (!spawner) return {};
    try {
        using namespace ui;
        // Without a critical-error container the spawner's own object becomes the parent.
        auto parent = spawner->criticalErrorContainer ? spawner->criticalErrorContainer->gameObject().ref()
                                                      : spawner->gameObject().ref();
        auto root = WindowObject("IapPurchaseRefundWindow", parent);
        Shade(root, {0, 0, 0, 0.8f});
        auto panel = platform::GameObject::Create("Panel", root);
        auto panelRect = Centred(panel, {1000, 560});
        panel->AddComponent<platform::Image>();
        auto window = root->AddComponent<IapPurchaseRefundWindow>();
        window->windowAnimationType = BaseWindowScript::WindowAnimationType::FADE;
        window->contentWindow = panelRect;
        window->message = Label("Message", panel, {900, 300}, {0, 90}, I18n::Get("IAP_PURCHASE_NOT_COMPLETED"));
        window->reconnectButton = MakeButton("ReconnectButton", panel, {300, 100}, {-170, -190}, "Ok");
        window->supportButton = MakeButton("SupportButton", panel, {300, 100}, {170, -190}, ui::Key("CONTACT_SUPPORT"));
        // Activated after the fields are assigned, because Start skips the support subscription
        // when supportButton is not set.
        root->SetActive(true);
        return window;
    } catch (...) {
        // A failure while building is logged and the caller gets an empty reference, so the result
        // must be tested before use.
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
}

}  // namespace game
