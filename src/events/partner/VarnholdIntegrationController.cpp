/*
 * Subscribes to the deep-link manager's pending requests and puts an arriving one to the player as
 * a YES/NO dialog, whose YES callback passes it to the event data source. A request is consumed on
 * both paths, whether it is dropped for a tutorial or shown. AddVarnholdManagers sets up the
 * deep-link manager first, because Start gives up when no instance exists and does not try again.
 */
#include "events/partner/VarnholdIntegrationController.h"

#include "events/partner/VarnholdDeepLinkingManager.h"
#include "events/partner/VarnholdEventDataSource.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

void VarnholdIntegrationController::Start() {
    if (!VarnholdDeepLinkingManager::instanceExists()) return;
    auto self = RefAs<VarnholdIntegrationController>();
    VarnholdDeepLinkingManager::instance()
        ->OnIntegrationRequestedObservable()
        .Subscribe([self](const VarnholdDeepLinkingManager::Pending& request) {
            if (self) self->OnIntegrationRequested(request);
        })
        .AddTo(*this);
}

void VarnholdIntegrationController::OnIntegrationRequested(const std::optional<VarnholdIntegrationRequest>& request) {
    // An empty optional means nothing is pending, so there is no dialog to show and nothing to
    // consume.
    if (!request) return;
    auto* links = VarnholdDeepLinkingManager::instance();
    if (TutorialsManager::instanceExists()) {
        const auto* tutorials = TutorialsManager::instance();
        if (tutorials->IsAnyTutorialActive() || tutorials->GameTutorialAvailable()) {
            if (links) links->Consume();
            platform::Log::Info("Tutorials are active, integration request ignored.");
            return;
        }
    }
    // Copied because the YES callback runs after this call has returned, when the reference may no
    // longer hold the request.
    const VarnholdIntegrationRequest kept = *request;
    DialogBuilder(I18n::Get("VARNHOLD_ZRV_INTEGRATION_COMPLETE_DIALOG_TITLE"),
                  I18n::Get("VARNHOLD_ZRV_INTEGRATION_COMPLETE_DIALOG_CONTENT"), true)
        .Alert([kept] { CompleteIntegration(kept); }, [] {}, I18n::Get("YES"), I18n::Get("NO"))
        .Show();
    // The dialog already owns its copy, so the pending request can go before the player answers.
    if (links) links->Consume();
}

void VarnholdIntegrationController::CompleteIntegration(const VarnholdIntegrationRequest& request) {
    if (VarnholdEventDataSource::instanceExists()) VarnholdEventDataSource::instance()->CompleteIntegration(request);
}

void AddVarnholdManagers(const platform::Ref<platform::GameObject>& root) {
    AddVarnholdDeepLinkingManager();
    if (!VarnholdEventDataSource::instanceExists())
        platform::GameObject::Create("VarnholdEventDataSource", root)->AddComponent<VarnholdEventDataSource>();
    platform::GameObject::Create("VarnholdIntegrationController", root)->AddComponent<VarnholdIntegrationController>();
}

}  // namespace game
