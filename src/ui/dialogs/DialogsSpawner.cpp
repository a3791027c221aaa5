/*
 * Creates dialog windows from templates and fills them before handing them back. The static
 * entries forward to the single instance, and exceptions during creation are logged instead of
 * reaching the caller.
 */
#include "ui/dialogs/DialogsSpawner.h"

#include <exception>

#include "foundation/ExceptionExtensions.h"

namespace game {

platform::Ref<DialogWindow> DialogsSpawner::SmallDialogWindow(std::shared_ptr<DialogData> data) {
    auto* spawner = instance();
    return spawner ? spawner->ShowSmallDialogWindow(std::move(data)) : platform::Ref<DialogWindow>();
}

// Gives an empty reference when creation or filling throws, so callers must test the result before
// subscribing to its clicks.
platform::Ref<DialogWindow> DialogsSpawner::ShowSmallDialogWindow(std::shared_ptr<DialogData> data) {
    try {
        auto window = smallPopupWindow.Instantiate(gameObject().ref());
        if (window) window->Init(std::move(data));
        return window;
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
}

void DialogsSpawner::ShowCriticalError(const std::string& message) {
    if (auto* spawner = instance()) spawner->SpawnCriticalErrorWindow(message);
}

void DialogsSpawner::SpawnCriticalErrorWindow(const std::string& message) {
    try {
        // Without a dedicated container the error window goes under the spawner's own object,
        // beside the small dialogs.
        auto parent = criticalErrorContainer ? criticalErrorContainer->gameObject().ref() : gameObject().ref();
        auto window = criticalError.Instantiate(parent);
        if (window) window->SetMessage(message);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
}

}  // namespace game
