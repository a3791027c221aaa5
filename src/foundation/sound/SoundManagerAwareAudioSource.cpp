/*
 * Awake gathers the object's audio sources once, so one added later is not followed, and Update
 * corrects their mute flags.
 */
#include "foundation/sound/SoundManagerAwareAudioSource.h"

#include "foundation/sound/SoundController.h"

namespace game {

void SoundManagerAwareAudioSource::Awake() {
    for (const auto& component : gameObject().components())
        if (auto source = std::dynamic_pointer_cast<platform::AudioSource>(component))
            _audioSources.emplace_back(source);
}

void SoundManagerAwareAudioSource::Update() {
    if (!SoundController::instanceExists()) return;
    const bool soundOn = SoundController::IsSoundEnabled();
    // Equal values mean the flag is wrong: with sound off and mute false, both are false and mute
    // becomes true.
    for (const auto& source : _audioSources)
        if (source && source->mute == soundOn) source->mute = !soundOn;
}

}  // namespace game
