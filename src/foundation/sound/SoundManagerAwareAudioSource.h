// Makes the sound sources of its own object, placed directly in a scene, obey the sound switch: each
// frame a source is muted while sound is off and unmuted while it is on. Sources are collected when
// it wakes; music is not affected. Does nothing while no SoundController runs.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"

namespace game {

class SoundManagerAwareAudioSource : public platform::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<platform::Ref<platform::AudioSource>> _audioSources;
};

}  // namespace game
