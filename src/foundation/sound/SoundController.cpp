/*
 * Keeps the sound and music switches in step with the preferences and channel volumes, and the
 * background track in step with the scene. Awake reads the switches; Start applies them, listens
 * for scene loads and handles the scene already present. The static operations reach the one
 * instance through Live. Track changes all pass through SwitchBackgroundMusic, which remembers the
 * name of the last track it started.
 */
#include "foundation/sound/SoundController.h"

#include <stdexcept>

#include "foundation/sound/SceneBackgroundMusic.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Safe.h"
#include "platform/services/Preferences.h"

namespace game {

namespace {
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }
platform::Audio& Audio() { return platform::Engine::Current().Service<platform::Audio>(); }

// HasKey is asked first, so a missing switch counts as on whatever GetInt would return for it; a
// stored value other than 1 is off.
bool SwitchIsOn(const char* key) { return !Prefs().HasKey(key) || Prefs().GetInt(key) == 1; }
}  // namespace

SoundController& SoundController::Live() {
    auto* self = instance();
    if (!self) throw std::logic_error("No SoundController is running");
    return *self;
}

bool SoundController::IsMusicEnabled() { return Live()._isMusicEnabled; }
bool SoundController::IsSoundEnabled() { return Live()._isSoundEnabled; }
void SoundController::SetMusicEnabled(bool enabled) { Live().ApplyMusic(enabled); }
void SoundController::SetSoundsEnabled(bool enabled) { Live().ApplySounds(enabled); }
void SoundController::ChangeBackgroundMusic(const platform::AudioClipPtr& clip) { Live().SwitchBackgroundMusic(clip); }

// With neither a scene track nor a default, SwitchBackgroundMusic receives an empty clip and
// throws.
void SoundController::ChangeBackgroundMusicToSceneDefault() {
    auto& self = Live();
    self.SwitchBackgroundMusic(self._currentSceneBackgroundClip ? self._currentSceneBackgroundClip
                                                                : self.defaultBackgroundMusic);
}

void SoundController::PlayBaseButtonSound() { SoundsExtensions::PlaySound(Live().baseButtonFx); }

void SoundController::InitSettings() {
    auto& self = Live();
    self.ApplyMusic(self._isMusicEnabled);
    self.ApplySounds(self._isSoundEnabled);
}

// Only loads the switches; the channels stay untouched until Start.
void SoundController::Awake() {
    Singleton::Awake();
    _isSoundEnabled = SwitchIsOn(SoundPrefs);
    _isMusicEnabled = SwitchIsOn(MusicPrefs);
}

void SoundController::Start() {
    ApplyMusic(_isMusicEnabled);
    ApplySounds(_isSoundEnabled);
    platform::Engine::Current()
        .scenes()
        .SceneLoaded()
        .Subscribe([this](const platform::SceneLoadedEvent&) {
            // A bad track must not break the scene load that publishes this.
            platform::SafeCall("SoundController scene change", [this] { OnSceneChanged(); });
        })
        .AddTo(*this);
    // Called directly for the scene that is already there. Unlike the subscribed call it is not
    // wrapped in SafeCall, so a missing track throws out of Start.
    OnSceneChanged();
    ChangeBackgroundMusicToSceneDefault();
}

// Writes the preference even when nothing changed, so after the first Start the key exists. The
// track itself is left alone and just plays at volume 0 while music is off.
void SoundController::ApplyMusic(bool enabled) {
    Prefs().SetInt(MusicPrefs, enabled ? 1 : 0);
    Audio().SetChannelVolume(platform::AudioChannel::Music, enabled ? BackgroundMusicVolume : 0.0f);
    _isMusicEnabled = enabled;
}

void SoundController::ApplySounds(bool enabled) {
    Prefs().SetInt(SoundPrefs, enabled ? 1 : 0);
    const float volume = enabled ? 1.0f : 0.0f;
    Audio().SetChannelVolume(platform::AudioChannel::Sounds, volume);
    Audio().SetChannelVolume(platform::AudioChannel::InterfaceSounds, volume);
    _isSoundEnabled = enabled;
}

// A scene without the component and a component without a clip both leave sceneClip empty and get
// the default. If several components exist, the first one found counts.
void SoundController::OnSceneChanged() {
    platform::AudioClipPtr sceneClip;
    if (auto found = platform::Engine::Current().FindObjectsOfType<SceneBackgroundMusic>(); !found.empty())
        sceneClip = found.front()->MusicClip();
    _currentSceneBackgroundClip = sceneClip ? sceneClip : defaultBackgroundMusic;
    SwitchBackgroundMusic(_currentSceneBackgroundClip);
}

// Moving between two scenes whose clips are both named "menu" returns early and the music runs on.
// Two different clips must therefore not share a name, or the second would not start.
void SoundController::SwitchBackgroundMusic(const platform::AudioClipPtr& clip) {
    if (!clip) throw std::invalid_argument("Can't play a missing background music track");
    // Tracks are told apart by name: the same one keeps playing without a restart.
    if (_currentSceneBackgroundClip && _lastBackgroundMusicName == clip->name) return;
    Audio().PlayMusic(clip, BackgroundMusicVolume, true);
    // Recorded only after PlayMusic returns, so a track that failed to start with an exception is
    // not taken for the playing one on the next try.
    _lastBackgroundMusicName = clip->name;
}

}  // namespace game
