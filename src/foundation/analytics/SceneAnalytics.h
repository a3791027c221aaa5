// Logs "scene_changed" with the scene's name for every scene the engine loads while this component
// lives. Put it on a persistent object: it only hears the loads after its own Start.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class SceneAnalytics : public platform::Component {
protected:
    void Start() override;
};

}  // namespace game
