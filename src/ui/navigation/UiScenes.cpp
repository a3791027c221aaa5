/*
 * Builds the sign-in scene from the interface layers and one object whose start step hides the
 * loading screen.
 */
#include "ui/navigation/UiScenes.h"

#include "platform/engine/Component.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiRoot.h"

namespace game {

namespace {

class LoginStart : public platform::Component {
protected:
    // The interface layers exist by then, as BuildUiRoot runs before this component is added.
    void Start() override { LoadingScreenManager::HideLoadingScreen(); }
};

}  // namespace

void RegisterUiScenes(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kLoginSceneName)) scenes.Register(kLoginSceneName, BuildLoginScene);
}

void BuildLoginScene() {
    BuildUiRoot();
    platform::GameObject::Create("Login")->AddComponent<LoginStart>();
}

}  // namespace game
