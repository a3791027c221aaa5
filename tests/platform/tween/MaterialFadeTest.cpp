// Fading a material's alpha: the colour keeps its red, green and blue, the fade ends on the alpha
// asked for, and KillById with the material stops it.
#include <gtest/gtest.h>

#include "platform/toolkit/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "support/FrameDriver.h"

TEST(MaterialFade, FadesTheAlphaOnlyAndCanBeKilledByTheMaterial) {
    testsupport::FrameDriver frames;
    auto material = platform::MakeMaterial("glow");
    material->color = {0.2f, 0.4f, 0.6f, 0};
    platform::FadeTo(material, 1, 0.5).SetEase(platform::Ease::Linear);
    frames.Advance(0.25);
    EXPECT_NEAR(material->color.a, 0.5, 0.05);
    EXPECT_FLOAT_EQ(material->color.g, 0.4f);
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(material->color.a, 1);

    platform::FadeTo(material, 0, 1);
    frames.Tick(2);
    EXPECT_EQ(platform::Tweens::KillById(material.get()), 1);
    const float stopped = material->color.a;
    frames.Tick(5);
    EXPECT_FLOAT_EQ(material->color.a, stopped);
    EXPECT_FALSE(platform::FadeTo(platform::MaterialPtr{}, 0, 1));
}
