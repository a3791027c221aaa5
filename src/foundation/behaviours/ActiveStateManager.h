// Shows and hides one scene object on cue: animation events and button bindings set in the editor
// call Activate and Deactivate. Without an object set, both do nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game {

class ActiveStateManager : public platform::Component {
public:
    ActiveStateManager() = default;
    explicit ActiveStateManager(platform::Ref<platform::GameObject> target) : go(std::move(target)) {}

    // The object switched (an editor setting).
    platform::Ref<platform::GameObject> go;

    void Activate() { SetTargetActive(true); }
    void Deactivate() { SetTargetActive(false); }

private:
    void SetTargetActive(bool active) {
        if (auto* target = go.get()) target->SetActive(active);
    }
};

}  // namespace game
