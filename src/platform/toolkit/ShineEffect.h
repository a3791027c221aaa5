// A shine that sweeps once over a picture. Headless: playing it is recorded, and it counts as playing
// for `duration` seconds of game time after the last Play. Main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace platform {

class ShineEffect : public Component {
public:
    float duration = 1;

    void Play() {
        ++plays_;
        startedAt_ = Time::time();
    }
    int plays() const { return plays_; }
    bool isPlaying() const { return plays_ > 0 && Time::time() - startedAt_ < duration; }

private:
    int plays_ = 0;
    double startedAt_ = 0;
};

}  // namespace platform
