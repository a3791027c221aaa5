// The header's back button: it returns to the lobby ("MainMenu", behind the normal loading screen)
// unless a screen overrides it with its own action, until that screen resets it.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"

namespace game {

class TopHeaderNavigationManager : public platform::Component {
public:
    static constexpr const char* MainMenuSceneName = "MainMenu";

    // Set by the header's builder.
    platform::Ref<platform::Button> backButton;

    // The back button returns to the lobby again.
    void ResetBackAction();
    // The back button runs the action instead of returning to the lobby.
    void OverrideBackAction(std::function<void()> action);
    static void BackToMainMenu();

protected:
    void Awake() override;
    void OnDestroy() override { _binding.Dispose(); }

private:
    void Bind(std::function<void()> action);

    std::function<void()> _backButtonClickAction;
    platform::SerialDisposable _binding;
};

// Hands the interface layer's HeaderBackAction the header of the loaded scenes (its navigation and
// back button's picture), for the screens below the lobby that use the back button for a step.
void InstallHeaderBackAction();

}  // namespace game
