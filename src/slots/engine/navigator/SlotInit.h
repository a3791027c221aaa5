// The first component of every machine's scene: from the moment the scene is made until it goes, the
// screen never sleeps (a player watching auto play touches nothing); on the scene's first frame it
// takes down the loading screen that brought the player here, so the machine shows once it has started.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class SlotInit : public platform::Component {
protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
