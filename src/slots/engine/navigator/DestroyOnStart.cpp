/*
 * Chooses between removal at once and a timer tied to this component.
 */
#include "slots/engine/navigator/DestroyOnStart.h"

#include "platform/engine/Engine.h"

namespace game {

void DestroyOnStart::Start() {
    auto object = gameObject().ref();
    // Written as a negation so that a NaN delay also takes the immediate path.
    if (!(delay > 0)) {
        platform::GameObject::Destroy(object);
        return;
    }
    platform::Engine::Current()
        .timers()
        .Schedule(delay, [object] {
            if (object) platform::GameObject::Destroy(object);
        })
        .AddTo(*this);
}

}  // namespace game
