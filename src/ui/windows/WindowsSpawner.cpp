#include "ui/windows/WindowsSpawner.h"

#include <vector>

namespace game {

void WindowsSpawner::Languages() { OpenWindow(languageWindow); }

void WindowsSpawner::CloseAllWindows() {
    for (auto& child : std::vector(gameObject().children()))
        if (!child->IsDestroyRequested()) platform::GameObject::Destroy(child->ref());
}

void WindowsSpawner::CloseAllWindowsWithAnim() {
    for (auto& child : std::vector(gameObject().children()))
        if (auto window = child->GetComponent<BaseWindowScript>()) window->CloseWindow();
}

}  // namespace game
