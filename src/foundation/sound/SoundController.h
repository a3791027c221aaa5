// The player's sound and music switches (the settings window's toggles), kept in the preferences
// "sound" and "music" (1 on, 0 off, missing = on) and applied through the channel volumes without
// stopping anything; and the one background track, which follows the scene (its SceneBackgroundMusic,
// else defaultBackgroundMusic) and is never restarted while it plays. A single instance under the
// persistent root; the static operations act on it and throw std::logic_error when none runs.
#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "platform/services/Audio.h"

namespace game {

class SoundController : public Singleton<SoundController> {
public:
    static constexpr float BackgroundMusicVolume = 0.6f;
    static constexpr const char* SoundPrefs = "sound";
    static constexpr const char* MusicPrefs = "music";

    SoundController() = default;
    SoundController(platform::AudioClipPtr baseButtonFx, platform::AudioClipPtr defaultBackgroundMusic)
        : baseButtonFx(std::move(baseButtonFx)), defaultBackgroundMusic(std::move(defaultBackgroundMusic)) {}

    // Editor settings: the default button click and the track of scenes that name none.
    platform::AudioClipPtr baseButtonFx;
    platform::AudioClipPtr defaultBackgroundMusic;

    static bool IsMusicEnabled();
    static bool IsSoundEnabled();
    // Store the switch, set the channel volumes (music 0.6 or 0; sounds and interface sounds 1 or 0).
    static void SetMusicEnabled(bool enabled);
    static void SetSoundsEnabled(bool enabled);
    // Plays the track (looping, kept across scenes) unless it is the one already playing. A missing
    // track throws std::invalid_argument.
    static void ChangeBackgroundMusic(const platform::AudioClipPtr& clip);
    // Back to the current scene's track, or defaultBackgroundMusic when it has none.
    static void ChangeBackgroundMusicToSceneDefault();
    static void PlayBaseButtonSound();
    // Applies both switches again.
    static void InitSettings();

protected:
    void Awake() override;
    void Start() override;

private:
    static SoundController& Live();
    void ApplyMusic(bool enabled);
    void ApplySounds(bool enabled);
    void OnSceneChanged();
    void SwitchBackgroundMusic(const platform::AudioClipPtr& clip);

    bool _isSoundEnabled = true;
    bool _isMusicEnabled = true;
    platform::AudioClipPtr _currentSceneBackgroundClip;
    std::string _lastBackgroundMusicName;
};

}  // namespace game
