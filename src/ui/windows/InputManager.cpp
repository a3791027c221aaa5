/*
 * Turns the cover image on and off for static callers, who need no reference to the manager.
 */
#include "ui/windows/InputManager.h"

namespace game {

void InputManager::SetInputActive(bool value) {
    if (auto* manager = instance()) manager->ShowCover(!value);
}

bool InputManager::IsInputBlocked() {
    if (!instanceExists()) return false;
    auto* manager = instance();
    return manager->coverImage && manager->coverImage->gameObject().activeSelf();
}

void InputManager::Awake() {
    Singleton::Awake();
    // An instance already being destroyed leaves its cover image untouched.
    if (IsDestroyRequested() || gameObject().IsDestroyRequested()) return;
    ShowCover(false);
}

void InputManager::ShowCover(bool show) {
    if (coverImage) coverImage->gameObject().SetActive(show);
}

}  // namespace game
