// A texture turned into a sprite covers it whole with a centred pivot, and its aspect ratio reads
// back; a sprite the catalogue does not know measures 0.
#include "foundation/extensions/SpriteExtensions.h"

#include <gtest/gtest.h>

#include "foundation/extensions/Texture2DExtensions.h"
#include "support/FrameDriver.h"

using namespace platform;

TEST(SpriteExtensions, TextureToSpriteAndItsAspectRatio) {
    testsupport::FrameDriver frames;
    const auto sprite = game::Texture2DExtensions::ToSprite({"avatar_42", 300, 150});
    const auto shape = SpriteCatalog::current().Find(sprite);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->rect, (Rect{0, 0, 300, 150}));
    EXPECT_EQ(shape->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(shape->pixelsPerUnit, 100);
    EXPECT_FLOAT_EQ(game::SpriteExtensions::GetAspectRatio(sprite), 2);

    EXPECT_EQ(game::SpriteExtensions::GetAspectRatio("never_registered"), 0);
    EXPECT_EQ(game::SpriteExtensions::GetAspectRatio(game::Texture2DExtensions::ToSprite({"empty", 10, 0})), 0);
}
