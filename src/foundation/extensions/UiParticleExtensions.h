// Restarting an effect drawn inside the interface without the particles of its last run (a reward
// burst shown again before the previous one faded).
#pragma once

#include "platform/toolkit/ParticleSystem.h"

namespace game::UiParticleExtensions {

// Stops the effect, removes its live particles at once, then lets it play again.
inline void StopEmittingAndClearExisting(platform::UiParticle& uiParticle) {
    uiParticle.Stop();
    uiParticle.Clear();
    uiParticle.Play();
}

}  // namespace game::UiParticleExtensions
