/*
 * Looks the sprite up in the current catalogue on every call; the zero height test comes before
 * the division.
 */
#include "foundation/extensions/SpriteExtensions.h"

#include "platform/toolkit/Sprites.h"

namespace game::SpriteExtensions {

float GetAspectRatio(const platform::Sprite& self) {
    const auto shape = platform::SpriteCatalog::current().Find(self);
    if (!shape || shape->rect.height == 0) return 0;
    return shape->rect.width / shape->rect.height;
}

}  // namespace game::SpriteExtensions
