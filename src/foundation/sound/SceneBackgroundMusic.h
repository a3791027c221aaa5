// Names the music track of the scene it is placed in; SoundController plays it when the scene loads
// and falls back to its default track in scenes without one.
#pragma once

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"

namespace game {

class SceneBackgroundMusic : public platform::Component {
public:
    explicit SceneBackgroundMusic(platform::AudioClipPtr audioClip = {}) : audioClip(std::move(audioClip)) {}

    const platform::AudioClipPtr& MusicClip() const { return audioClip; }

    platform::AudioClipPtr audioClip;
};

}  // namespace game
