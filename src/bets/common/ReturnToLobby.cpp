/*
 * Loads the lobby scene and carries a message across the scene change in a single static
 * subscription to the scene-loaded event. Both paths subscribe just before requesting the load, so
 * that load's own event can deliver the message.
 */
#include "bets/common/ReturnToLobby.h"

#include <memory>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

namespace {

// The one message waiting for the lobby; a later exit replaces it.
platform::Disposable& PendingMessage() {
    static platform::Disposable pending;
    return pending;
}

void ShowOnNextLoad(const std::string& message) {
    // Disposing comes before the empty check, so an exit without a message also cancels one still
    // waiting.
    PendingMessage().Dispose();
    if (message.empty()) return;
    // The subscription outlives its first event; this shared flag keeps later scene loads from
    // showing the dialog again.
    auto shown = std::make_shared<bool>(false);
    PendingMessage() = platform::Engine::Current().scenes().SceneLoaded().Subscribe(
        [message, shown](const platform::SceneLoadedEvent&) {
            if (*shown) return;
            *shown = true;
            DialogBuilder(I18n::Get("INFORMATION"), message, true).Simple([] {}, "").Show();
        });
}

}  // namespace

void ReturnToLobby(const std::string& message, bool behindLoadingScreen) {
    if (!behindLoadingScreen) {
        LoadingScreenManager::HideLoadingScreen();
        ShowOnNextLoad(message);
        NavigationManager::LoadSceneOrFail(kLobbySceneAlias);
        return;
    }
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, [message] {
        ShowOnNextLoad(message);
        NavigationManager::LoadSceneOrFail(kLobbySceneAlias);
    });
}

}  // namespace game
