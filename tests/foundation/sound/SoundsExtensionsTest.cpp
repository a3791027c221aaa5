// Interface sounds: volume 0.7, optional pitch, stopping by clip, and the missing-clip cases.
#include "foundation/sound/SoundsExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/sound/SoundFixture.h"
#include "support/LogCapture.h"

namespace SE = game::SoundsExtensions;
using platform::AudioChannel;

namespace {
// Googletest builds a new fixture object for each test, and the SoundWorld base lets the test
// bodies use click, menuTheme and audio() directly.
class InterfaceSounds : public ::testing::Test, public testsupport::SoundWorld {};
}  // namespace

TEST_F(InterfaceSounds, PlayAtPointSevenWithOptionalPitch) {
    SE::PlaySound(click);
    SE::PlaySound(platform::MakeClip("coin"), 1.25f);
    // A wrong count ends the test here, since the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(audio().oneShots().size(), 2u);
    for (const auto& played : audio().oneShots()) {
        EXPECT_EQ(played.channel, AudioChannel::InterfaceSounds);
        EXPECT_FLOAT_EQ(played.volume, 0.7f);
    }
    EXPECT_FLOAT_EQ(audio().oneShots()[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(audio().oneShots()[1].pitch, 1.25f);
}

TEST_F(InterfaceSounds, MissingClipWarnsOrFails) {
    testsupport::LogCapture log;
    // Without a pitch, a null clip only logs a warning; with one, the call throws. The final check
    // covers both calls.
    SE::PlaySound(nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Can't play null sound"));
    EXPECT_THROW(SE::PlaySound(nullptr, 1.5f), std::invalid_argument);
    EXPECT_TRUE(audio().oneShots().empty());
}

TEST_F(InterfaceSounds, StopSoundStopsThatClipAndFailsWhenNothingPlaysIt) {
    SE::PlaySound(click);
    SE::PlaySound(menuTheme);
    SE::StopSound(click);
    EXPECT_FALSE(audio().IsPlaying(AudioChannel::InterfaceSounds, "click"));
    EXPECT_TRUE(audio().IsPlaying(AudioChannel::InterfaceSounds, "menu_theme"));
    // The theme still plays on this channel, so the throw depends on this clip having no playback,
    // not on a silent channel.
    EXPECT_THROW(SE::StopSound(click), std::logic_error);
}
