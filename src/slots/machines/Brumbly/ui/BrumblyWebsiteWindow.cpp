/*
 * Start ties the button to OnVisitButtonClicked for the component's lifetime.
 */
#include "slots/machines/Brumbly/ui/BrumblyWebsiteWindow.h"

#include "foundation/analytics/GameAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"

namespace game {

void BrumblyWebsiteWindow::Start() {
    if (!visitButton) return;
    visitButton->onClick().Subscribe([this](platform::Unit) { OnVisitButtonClicked(); }).AddTo(*this);
}

void BrumblyWebsiteWindow::OnVisitButtonClicked() {
    // An empty address skips only the browser; the event is still logged and the window still
    // closes.
    if (!partnerHomePage.empty()) platform::Engine::Current().Service<platform::Browser>().OpenURL(partnerHomePage);
    GameAnalytics::LogEvent(VisitEvent);
    CloseSubWindow();
}

}  // namespace game
