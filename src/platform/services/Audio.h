// The audio stand-in: three channels (music, sounds, interface sounds) with a global volume each, one
// music track that loops and is kept across scene loads, and one-shot sounds on the two other
// channels. Nothing is heard; every start, stop and volume is kept so tests can read what played.
// A sound has no length here: a one-shot counts as playing until it is stopped. Reached as an engine
// service (Engine::Current().Service<Audio>()); main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class Engine;

// A sound asset, told apart by its name. Scenes and components hold clips by shared pointer; a null
// pointer is a clip that the editor left unset.
struct AudioClip {
    std::string name;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(std::string name) { return std::make_shared<const AudioClip>(AudioClip{std::move(name)}); }

enum class AudioChannel { Music, Sounds, InterfaceSounds };

struct MusicTrack {
    std::string clip;
    float volume = 1;
    bool loop = false;
};

using SoundId = std::uint64_t;

struct PlayedSound {
    SoundId id = 0;
    AudioChannel channel = AudioChannel::Sounds;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool playing = true;
};

class Audio {
public:
    explicit Audio(Engine& engine);

    // Global volume of a channel, 1 until set; it scales whatever plays on the channel.
    void SetChannelVolume(AudioChannel channel, float volume);
    float ChannelVolume(AudioChannel channel) const;

    // Starts the track on the music channel, replacing the one playing (even when it is the same
    // clip: deciding not to restart is the caller's business). A null clip throws std::invalid_argument.
    void PlayMusic(const AudioClipPtr& clip, float volume, bool loop);
    // The track playing, if any.
    const std::optional<MusicTrack>& music() const { return music_; }
    // Every track started, in order; a restart of the same track shows as a second entry.
    const std::vector<MusicTrack>& musicStarts() const { return musicStarts_; }
    // The track's volume as heard: its own volume scaled by the music channel's; 0 when none plays.
    float AudibleMusicVolume() const;

    // Plays a clip once on the sounds or interface-sounds channel. A null clip or the music channel
    // throws std::invalid_argument.
    SoundId PlayOneShot(AudioChannel channel, const AudioClipPtr& clip, float volume);
    // False when no sound has that id.
    bool SetPitch(SoundId sound, float pitch);
    bool SetVolume(SoundId sound, float volume);
    // Stops the sounds of the channel that play the clip; throws std::logic_error when none does.
    void Stop(AudioChannel channel, const AudioClipPtr& clip);
    bool IsPlaying(AudioChannel channel, const std::string& clip) const;
    // Every one-shot played, in order, with its current state.
    const std::vector<PlayedSound>& oneShots() const { return oneShots_; }

private:
    float volumes_[3] = {1, 1, 1};
    std::optional<MusicTrack> music_;
    std::vector<MusicTrack> musicStarts_;
    std::vector<PlayedSound> oneShots_;
    SoundId nextId_ = 1;
};

// A sound source placed in a scene: what it plays and whether it is muted.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : clip(std::move(clip)) {}

    AudioClipPtr clip;
    bool mute = false;
};

}  // namespace platform
