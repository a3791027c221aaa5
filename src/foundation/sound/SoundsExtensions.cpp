/*
 * Starts, pitches and stops interface sounds through the audio service, which is looked up again
 * at every call so that it belongs to the current engine.
 */
#include "foundation/sound/SoundsExtensions.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace game::SoundsExtensions {

namespace {
platform::Audio& Audio() { return platform::Engine::Current().Service<platform::Audio>(); }
}  // namespace

void PlaySound(const platform::AudioClipPtr& clip) {
    if (!clip) {
        platform::Log::Warning("Can't play null sound");
        return;
    }
    Audio().PlayOneShot(platform::AudioChannel::InterfaceSounds, clip, InterfaceSoundVolume);
}

void PlaySound(const platform::AudioClipPtr& clip, float pitch) {
    auto& audio = Audio();
    // The pitch is set on the sound that PlayOneShot has just started, so the call has to come
    // first and its result is passed straight on.
    audio.SetPitch(audio.PlayOneShot(platform::AudioChannel::InterfaceSounds, clip, InterfaceSoundVolume), pitch);
}

void StopSound(const platform::AudioClipPtr& clip) { Audio().Stop(platform::AudioChannel::InterfaceSounds, clip); }

}  // namespace game::SoundsExtensions
