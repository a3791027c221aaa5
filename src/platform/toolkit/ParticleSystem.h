// A particle effect as play state only: whether it emits and whether live particles remain. Stop ends
// the emission and leaves the live particles to fade out; Clear removes them at once. UiParticle is
// the same effect drawn inside the interface.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class ParticleSystem : public Component {
public:
    // Starts playing when it wakes, when asked (the editor's "play on awake").
    explicit ParticleSystem(bool playOnAwake = false) : playOnAwake_(playOnAwake) {}

    void Play() {
        playing_ = true;
        hasParticles_ = true;
    }
    void Stop() { playing_ = false; }
    void Clear() { hasParticles_ = false; }
    bool isPlaying() const { return playing_; }
    bool hasLiveParticles() const { return hasParticles_; }

protected:
    void Awake() override {
        if (playOnAwake_) Play();
    }

private:
    bool playOnAwake_;
    bool playing_ = false;
    bool hasParticles_ = false;
};

class UiParticle : public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;
};

}  // namespace platform
