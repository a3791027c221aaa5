/*
 * Connects the visit button on Start, logs through GameAnalytics and leaves showing and closing to
 * the base window.
 */
#include "slots/machines/Vaultix/ui/VaultixWebsiteWindow.h"

#include "foundation/analytics/GameAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"

namespace game {

void VaultixWebsiteWindow::Start() {
    if (!visitButton) return;
    visitButton->onClick().Subscribe([this](platform::Unit) { OnVisitButtonClick(); }).AddTo(*this);
}

void VaultixWebsiteWindow::OnEnable() {
    BaseWindowScript::OnEnable();
    GameAnalytics::LogEvent(GameAnalytics::Events::VaultixWebsiteDialogOpen);
}

void VaultixWebsiteWindow::OnVisitButtonClick() {
    // With an empty address no page is opened, yet the visit is logged and the window closes all
    // the same.
    if (!partnerVisitAddress.empty()) platform::Engine::Current().Service<platform::Browser>().OpenURL(partnerVisitAddress);
    GameAnalytics::LogEvent(GameAnalytics::Events::VaultixWebsiteVisit);
    CloseSubWindow();
}

}  // namespace game
