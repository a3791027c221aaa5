// Changing the volume of one sound that plays: by its id, false for an unknown one.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "support/FrameDriver.h"

TEST(AudioVolume, SetsTheVolumeOfOneSoundById) {
    testsupport::FrameDriver frames;
    auto& audio = frames.engine().Service<platform::Audio>();
    const auto a = audio.PlayOneShot(platform::AudioChannel::InterfaceSounds, platform::MakeClip("a"), 0.7f);
    const auto b = audio.PlayOneShot(platform::AudioChannel::InterfaceSounds, platform::MakeClip("b"), 0.7f);
    EXPECT_TRUE(audio.SetVolume(b, 0.2f));
    EXPECT_FLOAT_EQ(audio.oneShots()[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(audio.oneShots()[1].volume, 0.2f);
    EXPECT_FALSE(audio.SetVolume(a + b + 100, 0));
}
