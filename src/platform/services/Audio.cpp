/*
 * Keeps the audio state as plain records: a volume per channel, the current track, and growing
 * lists of tracks and one-shots. Stopping a one-shot only clears its playing flag, so its entry
 * can still be found by id afterwards.
 */
#include "platform/services/Audio.h"

#include <stdexcept>

namespace platform {

namespace {
// The enumerator's value is the index into volumes_, which has three elements; a new channel needs
// a larger array.
std::size_t Index(AudioChannel channel) { return static_cast<std::size_t>(channel); }
}  // namespace

Audio::Audio(Engine&) {}

void Audio::SetChannelVolume(AudioChannel channel, float volume) { volumes_[Index(channel)] = volume; }

float Audio::ChannelVolume(AudioChannel channel) const { return volumes_[Index(channel)]; }

void Audio::PlayMusic(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) throw std::invalid_argument("Can't play a missing music clip");
    // The history gets its own copy of the track, so replacing music_ later leaves earlier entries
    // intact.
    music_ = MusicTrack{clip->name, volume, loop};
    musicStarts_.push_back(*music_);
}

float Audio::AudibleMusicVolume() const {
    // Multiplied on each read, so a later channel change counts too: a track at 0.5 on a channel
    // at 0.5 gives 0.25.
    return music_ ? music_->volume * ChannelVolume(AudioChannel::Music) : 0.0f;
}

SoundId Audio::PlayOneShot(AudioChannel channel, const AudioClipPtr& clip, float volume) {
    if (channel == AudioChannel::Music) throw std::invalid_argument("One-shot sounds don't play on the music channel");
    if (!clip) throw std::invalid_argument("Can't play a missing sound clip");
    // Ids start at 1, so the 0 of a default PlayedSound isn't handed out first.
    const SoundId id = nextId_++;
    oneShots_.push_back(PlayedSound{id, channel, clip->name, volume, 1.0f, true});
    return id;
}

bool Audio::SetPitch(SoundId sound, float pitch) {
    for (auto& s : oneShots_)
        if (s.id == sound) {
            s.pitch = pitch;
            return true;
        }
    return false;
}

bool Audio::SetVolume(SoundId sound, float volume) {
    for (auto& s : oneShots_)
        if (s.id == sound) {
            s.volume = volume;
            return true;
        }
    return false;
}

void Audio::Stop(AudioChannel channel, const AudioClipPtr& clip) {
    if (!clip) throw std::invalid_argument("Can't stop a missing sound clip");
    bool stopped = false;
    // Clips match by name, not by pointer, and all matching sounds stop together; stopping them a
    // second time throws.
    for (auto& s : oneShots_)
        if (s.playing && s.channel == channel && s.clip == clip->name) {
            s.playing = false;
            stopped = true;
        }
    if (!stopped) throw std::logic_error("No sound plays the clip '" + clip->name + "'");
}

bool Audio::IsPlaying(AudioChannel channel, const std::string& clip) const {
    for (auto& s : oneShots_)
        if (s.playing && s.channel == channel && s.clip == clip) return true;
    return false;
}

}  // namespace platform
