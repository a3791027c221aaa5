// The symbol view of DuzuzuzEzazav's falling reels. It moves as RaduvOzud's does (the content pulses
// up and back in halves, scatters up, hold and back in thirds, and shrinks away over half the destroy
// clip; bound again it shows at full size in its "Idle" state) and adds a puff of smoke when a hit
// destroys it. Main thread.
#pragma once

#include "platform/toolkit/ParticleSystem.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudDestroyableSymbolView.h"

namespace game {

class DuzuzuzEzazavDestroyableSymbolView : public RaduvOzudDestroyableSymbolView {
public:
    // Editor value.
    platform::Ref<platform::ParticleSystem> smokeParticles;

    float DestroyWithAnimation() override {
        const float duration = RaduvOzudDestroyableSymbolView::DestroyWithAnimation();
        if (smokeParticles) smokeParticles->Play();
        return duration;
    }
};

}  // namespace game
