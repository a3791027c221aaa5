/*
 * Subscribes to focus changes on Android and reapplies the orientation on each gain of focus;
 * losing focus does nothing.
 */
#include "foundation/behaviours/AndroidAutoRotationBehaviour.h"

#include "foundation/behaviours/AndroidScreenRotationUtils.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppState.h"

namespace game {

void AndroidAutoRotationBehaviour::Awake() {
    Singleton::Awake();
    // The base step returns here even after it has requested destruction, so without this check
    // the duplicate would subscribe as well.
    if (gameObject().IsDestroyRequested()) return;  // a second instance
    auto& app = platform::Engine::Current().Service<platform::AppState>();
    if (app.platform() != platform::RuntimePlatform::Android) {
        platform::GameObject::Destroy(gameObject().ref());
        return;
    }
    app.focusChanged()
        .Subscribe([](bool focused) {
            if (focused) AndroidScreenRotationUtils::ToggleAutoRotation();
        })
        .AddTo(*this);
}

}  // namespace game
