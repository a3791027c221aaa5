/*
 * Logs the window's opening when it starts, and on each press of the visit button opens the shop
 * page and logs that too.
 */
#include "slots/machines/Quillon/ui/QuillonShopWindow.h"

#include "foundation/analytics/GameAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"

namespace game {

void QuillonShopWindow::Start() {
    if (visitButton) visitButton->onClick().Subscribe([this](platform::Unit) { OnVisitButtonClicked(); }).AddTo(*this);
    GameAnalytics::LogEvent(DialogOpenEvent);
}

void QuillonShopWindow::OnVisitButtonClicked() {
    // With no address set the browser is left alone.
    if (!shopAddress.empty()) platform::Engine::Current().Service<platform::Browser>().OpenURL(shopAddress);
    GameAnalytics::LogEvent(PageOpenEvent);
}

}  // namespace game
