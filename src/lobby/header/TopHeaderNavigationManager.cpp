#include "lobby/header/TopHeaderNavigationManager.h"

#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

void TopHeaderNavigationManager::Awake() { ResetBackAction(); }

void TopHeaderNavigationManager::ResetBackAction() {
    _backButtonClickAction = nullptr;
    Bind(BackToMainMenu);
}

void TopHeaderNavigationManager::OverrideBackAction(std::function<void()> action) {
    _backButtonClickAction = action;
    Bind(std::move(action));
}

void TopHeaderNavigationManager::Bind(std::function<void()> action) {
    if (!backButton) return;
    _binding.Set(backButton->onClick().Subscribe([action](platform::Unit) {
        if (action) action();
    }));
}

void TopHeaderNavigationManager::BackToMainMenu() {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [] { NavigationManager::LoadSceneOrFail(MainMenuSceneName); });
}

}  // namespace game
