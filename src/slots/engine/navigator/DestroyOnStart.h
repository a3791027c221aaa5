// Removes its own scene object `delay` seconds of game time after the object's first frame; with no
// delay the object goes at the end of that first frame.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class DestroyOnStart : public platform::Component {
public:
    explicit DestroyOnStart(float delay_ = 0) : delay(delay_) {}

    float delay = 0;
    float Delay() const { return delay; }

protected:
    void Start() override;
};

}  // namespace game
