// The two switches and their preferences, channel volumes, and the background track that follows
// the scene without restarting a track already playing.
#include "foundation/sound/SoundController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/sound/SceneBackgroundMusic.h"
#include "foundation/sound/SoundManagerAwareAudioSource.h"
#include "foundation/sound/SoundFixture.h"
#include "support/LogCapture.h"

using game::SoundController;
using platform::AudioChannel;
using platform::LogLevel;

namespace {

class Sound : public ::testing::Test, public testsupport::SoundWorld {
protected:
    void SetUp() override {
        auto& scenes = frames.engine().scenes();
        scenes.Register("Lobby", [] { platform::GameObject::Create("lobby"); });
        scenes.Register("Slot", [this] {
            platform::GameObject::Create("music")->AddComponent<game::SceneBackgroundMusic>(slotTheme);
        });
        scenes.Register("Unset", [] { platform::GameObject::Create("music")->AddComponent<game::SceneBackgroundMusic>(); });
    }

    std::size_t Starts() { return audio().musicStarts().size(); }
    std::string Track() { return audio().music() ? audio().music()->clip : "none"; }

    platform::AudioClipPtr slotTheme = platform::MakeClip("slot_theme");
};

}  // namespace

TEST_F(Sound, FirstStartTurnsBothOnStoresThemAsOneAndPlaysTheDefaultTrack) {
    StartController();
    EXPECT_TRUE(SoundController::IsSoundEnabled());
    EXPECT_TRUE(SoundController::IsMusicEnabled());
    EXPECT_EQ(prefs->GetInt("sound", -1), 1);
    EXPECT_EQ(prefs->GetInt("music", -1), 1);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::Music), 0.6f);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::Sounds), 1.0f);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::InterfaceSounds), 1.0f);
    ASSERT_EQ(Starts(), 1u);  // the scene change and the switch back to the default start it once
    EXPECT_EQ(audio().music()->clip, "menu_theme");
    EXPECT_FLOAT_EQ(audio().music()->volume, 0.6f);
    EXPECT_TRUE(audio().music()->loop);
}

// Only 1 counts as on; the start writes the switches back, so a stray 2 becomes 0.
TEST_F(Sound, StoredSwitchesAreReadAtWake) {
    prefs->SetInt("music", 0);
    prefs->SetInt("sound", 2);
    StartController();
    EXPECT_FALSE(SoundController::IsMusicEnabled());
    EXPECT_FALSE(SoundController::IsSoundEnabled());
    EXPECT_EQ(prefs->GetInt("sound", -1), 0);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::Sounds), 0.0f);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::InterfaceSounds), 0.0f);
    EXPECT_EQ(Track(), "menu_theme");  // music off still runs its track, silently
    EXPECT_FLOAT_EQ(audio().AudibleMusicVolume(), 0.0f);
}

TEST_F(Sound, MusicOffKeepsTheTrackAtVolumeZeroAndOnMakesItAudibleWithoutRestart) {
    StartController();
    SoundController::SetMusicEnabled(false);
    EXPECT_EQ(prefs->GetInt("music", -1), 0);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::Music), 0.0f);
    EXPECT_FLOAT_EQ(audio().AudibleMusicVolume(), 0.0f);
    EXPECT_EQ(Track(), "menu_theme");

    SoundController::SetMusicEnabled(true);
    EXPECT_EQ(prefs->GetInt("music", -1), 1);
    EXPECT_FLOAT_EQ(audio().AudibleMusicVolume(), 0.6f * 0.6f);
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(Sound, SoundSwitchSilencesBothSoundChannelsWithoutStoppingAnything) {
    StartController();
    SoundController::PlayBaseButtonSound();
    SoundController::SetSoundsEnabled(false);
    EXPECT_EQ(prefs->GetInt("sound", -1), 0);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::Sounds), 0.0f);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::InterfaceSounds), 0.0f);
    EXPECT_FLOAT_EQ(audio().ChannelVolume(AudioChannel::Music), 0.6f);
    EXPECT_TRUE(audio().IsPlaying(AudioChannel::InterfaceSounds, "click"));
}

TEST_F(Sound, BaseButtonSoundIsAnInterfaceSoundAtPointSeven) {
    StartController();
    SoundController::PlayBaseButtonSound();
    ASSERT_EQ(audio().oneShots().size(), 1u);
    const auto& played = audio().oneShots()[0];
    EXPECT_EQ(played.channel, AudioChannel::InterfaceSounds);
    EXPECT_EQ(played.clip, "click");
    EXPECT_FLOAT_EQ(played.volume, 0.7f);
}

// The track follows the scene; the same track is never restarted, whoever asks for it.
TEST_F(Sound, TrackFollowsTheSceneAndIsNotRestarted) {
    StartController();
    Load("Lobby");
    EXPECT_EQ(Starts(), 1u);  // no scene track: the default already plays
    Load("Slot");
    EXPECT_EQ(Track(), "slot_theme");
    EXPECT_EQ(Starts(), 2u);
    Load("Slot");
    EXPECT_EQ(Starts(), 2u);

    SoundController::ChangeBackgroundMusic(platform::MakeClip("free_spins"));
    EXPECT_EQ(Track(), "free_spins");
    SoundController::ChangeBackgroundMusic(platform::MakeClip("free_spins"));  // another clip of that name
    EXPECT_EQ(Starts(), 3u);
    SoundController::ChangeBackgroundMusicToSceneDefault();
    EXPECT_EQ(Track(), "slot_theme");

    Load("Lobby");
    EXPECT_EQ(Track(), "menu_theme");
    EXPECT_EQ(Starts(), 5u);
    EXPECT_TRUE(audio().music()->loop);
}

TEST_F(Sound, MissingTracksFailClearly) {
    StartController();
    Load("Unset");  // a scene music without a clip counts as none
    EXPECT_EQ(Track(), "menu_theme");
    EXPECT_THROW(SoundController::ChangeBackgroundMusic(nullptr), std::invalid_argument);

    // Nothing to play at all: the scene load goes on and the failure is logged.
    SoundController::instance()->defaultBackgroundMusic = nullptr;
    testsupport::LogCapture log;
    Load("Lobby");
    EXPECT_EQ(frames.engine().scenes().ActiveSceneName(), "Lobby");
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Can't play a missing background music track"));
}

TEST_F(Sound, StaticOperationsWithoutAControllerFailClearly) {
    testsupport::LogCapture log;
    EXPECT_THROW(SoundController::IsSoundEnabled(), std::logic_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SoundController Singleton instance does not exist!"));
}

// Scene sound sources follow the sound switch every frame; a source added after the wake is not
// collected.
TEST_F(Sound, AwareSourcesMuteWithTheSoundSwitch) {
    StartController();
    auto speaker = platform::GameObject::Create("speaker");
    auto a = speaker->AddComponent<platform::AudioSource>();
    auto b = speaker->AddComponent<platform::AudioSource>();
    b->mute = true;
    speaker->AddComponent<game::SoundManagerAwareAudioSource>();
    auto late = speaker->AddComponent<platform::AudioSource>();
    frames.Tick(2);
    EXPECT_FALSE(a->mute);
    EXPECT_FALSE(b->mute);

    SoundController::SetSoundsEnabled(false);
    frames.Tick();
    EXPECT_TRUE(a->mute);
    EXPECT_TRUE(b->mute);
    EXPECT_FALSE(late->mute);
}
