#include "ui/dialogs/ConnectionErrorWindow.h"

#include <exception>
#include <functional>

#include "foundation/ExceptionExtensions.h"
#include "platform/engine/Engine.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

void Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
}

}  // namespace

void ConnectionErrorWindow::SetMessage(const std::string& text) {
    if (message) message->SetText(text);
}

void ConnectionErrorWindow::Start() {
    if (reconnectButton) reconnectButton->onClick().Subscribe([this](platform::Unit) { Logout(); }).AddTo(*this);
}

void ConnectionErrorWindow::OnApplicationPause(bool paused) {
    if (paused) Logout();
}

void ConnectionErrorWindow::Logout() {
    if (loggingOut_) return;  // a second tap in the same frame, or a pause right after the tap
    loggingOut_ = true;
    // Each step on its own: one that fails must not keep the player from the sign-in scene.
    Guarded([] {
        if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->CloseAllWindows();
    });
    Guarded([] { NeighbourServices::HideBigAd(); });
    Guarded([] { LoadingScreenManager::ShowLoadingScreen(); });
    Guarded([] { NeighbourServices::ClearAuthData(); });
    Guarded([] { platform::Engine::Current().scenes().LoadScene(kLoginSceneName); });
    platform::GameObject::Destroy(gameObject().ref());
}

}  // namespace game
