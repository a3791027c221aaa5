/*
 * Requests the slot list once at start and splits on the outcome. A list hides the loading screen
 * before the listeners are told, while an error is logged and shown as a critical dialog.
 */
#include "lobby/menu/MainMenuManager.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/i18n/I18n.h"
#include "lobby/slots/SlotsDataSource.h"
#include "platform/engine/Safe.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

void MainMenuManager::Start() {
    SlotsDataSource::UpdateSlotsData()
        .Subscribe(
            [this](const std::vector<SlotData>&) {
                LoadingScreenManager::HideLoadingScreen();
                GameAnalytics::LogEvent(GameAnalytics::Events::MainMenuOpened);
                platform::SafeInvoke("on slots list updated", onSlotsListUpdated);
            },
            [](std::exception_ptr error) {
                ExceptionExtensions::LogException(error);
                // The text is translated here, at the moment of failure, so it follows the
                // language then in use.
                DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
            })
        .AddTo(*this);
}

}  // namespace game
