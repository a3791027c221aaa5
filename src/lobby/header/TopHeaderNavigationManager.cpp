/*
 * Keeps one click action on the header's back button and lets other screens replace it. Awake
 * binds the return to the lobby; OverrideBackAction and ResetBackAction swap the binding through
 * Bind. InstallHeaderBackAction registers a lookup that gives screens an adapter to the header
 * currently loaded, so they need no reference to it.
 */
#include "lobby/header/TopHeaderNavigationManager.h"

#include <memory>

#include "lobby/header/TopHeaderBackButton.h"
#include "platform/engine/Engine.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/HeaderBackAction.h"
#include "ui/navigation/NavigationManager.h"

namespace game {

namespace {

// The header found in the loaded scenes at the time of the call.
class TopHeaderBackAction : public IHeaderBackAction {
public:
    platform::Ref<TopHeaderNavigationManager> navigation;
    platform::Ref<TopHeaderBackButton> picture;

    void OverrideBackAction(std::function<void()> action) override {
        if (navigation) navigation->OverrideBackAction(std::move(action));
    }
    void ResetBackAction() override {
        if (navigation) navigation->ResetBackAction();
    }
    void SetBackActionButtonSprite() override {
        if (picture) picture->SetBackActionButtonSprite();
    }
    void SetHomeActionButtonSprite() override {
        if (picture) picture->SetHomeActionButtonSprite();
    }
    void SetBackButtonInteractable(bool interactable) override {
        if (navigation && navigation->backButton) navigation->backButton->SetInteractable(interactable);
    }
};

}  // namespace

void InstallHeaderBackAction() {
    auto header = std::make_shared<TopHeaderBackAction>();
    // The lookup owns the adapter through its capture, so the raw pointer it returns is valid as
    // long as the lookup exists. Both references are refreshed on each call because headers come
    // and go with their scenes; a header built without a back button yields null.
    HeaderBackAction::Install([header]() -> IHeaderBackAction* {
        auto& engine = platform::Engine::Current();
        const auto navigations = engine.FindObjectsOfType<TopHeaderNavigationManager>(true);
        const auto pictures = engine.FindObjectsOfType<TopHeaderBackButton>(true);
        if (navigations.empty()) return nullptr;
        header->navigation = navigations.front();
        // Clearing the picture matters because the adapter is reused and would otherwise keep the
        // one from an earlier header.
        header->picture = pictures.empty() ? platform::Ref<TopHeaderBackButton>{} : pictures.front();
        return header.get();
    });
}

void TopHeaderNavigationManager::Awake() { ResetBackAction(); }

void TopHeaderNavigationManager::ResetBackAction() {
    _backButtonClickAction = nullptr;
    Bind(BackToMainMenu);
}

void TopHeaderNavigationManager::OverrideBackAction(std::function<void()> action) {
    // Copied before the move in the next line empties the parameter.
    _backButtonClickAction = action;
    Bind(std::move(action));
}

void TopHeaderNavigationManager::Bind(std::function<void()> action) {
    if (!backButton) return;
    // The serial holder disposes the previous subscription when given a new one, so a click runs
    // one action and not the lobby return as well as the override. An empty action leaves the
    // button without effect.
    _binding.Set(backButton->onClick().Subscribe([action](platform::Unit) {
        if (action) action();
    }));
}

void TopHeaderNavigationManager::BackToMainMenu() {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN,
                                            [] { NavigationManager::LoadSceneOrFail(MainMenuSceneName); });
}

}  // namespace game
