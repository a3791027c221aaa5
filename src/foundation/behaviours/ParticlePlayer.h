// Starts a particle effect on cue, for animation events set in the editor. Without an effect set,
// PlayParticles does nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/ParticleSystem.h"

namespace game {

class ParticlePlayer : public platform::Component {
public:
    ParticlePlayer() = default;
    explicit ParticlePlayer(platform::Ref<platform::ParticleSystem> effect) : particleSystem(std::move(effect)) {}

    // The effect started (an editor setting).
    platform::Ref<platform::ParticleSystem> particleSystem;

    void PlayParticles() {
        if (auto* effect = particleSystem.get()) effect->Play();
    }
};

}  // namespace game
