// The one way the game plays a short interface sound (button clicks, reward and level-up effects):
// on the interface-sounds channel at volume 0.7, through the engine's audio service, so the sound
// switch of SoundController silences it. Main thread only.
#pragma once

#include "platform/services/Audio.h"

namespace game::SoundsExtensions {

inline constexpr float InterfaceSoundVolume = 0.7f;

// A missing clip only logs the warning "Can't play null sound".
void PlaySound(const platform::AudioClipPtr& clip);
// Plays at the given pitch; a missing clip throws std::invalid_argument.
void PlaySound(const platform::AudioClipPtr& clip, float pitch);
// Stops the interface sound playing this clip; throws std::logic_error when none does.
void StopSound(const platform::AudioClipPtr& clip);

}  // namespace game::SoundsExtensions
