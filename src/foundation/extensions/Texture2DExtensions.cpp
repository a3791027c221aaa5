/*
 * Each call creates a sprite in the catalogue; none made earlier for the same texture is looked
 * up.
 */
#include "foundation/extensions/Texture2DExtensions.h"

namespace game::Texture2DExtensions {

platform::Sprite ToSprite(const platform::Texture2D& texture2D) {
    return platform::SpriteCatalog::current().Create(
        texture2D, {0, 0, static_cast<float>(texture2D.width), static_cast<float>(texture2D.height)}, {0.5f, 0.5f});
}

}  // namespace game::Texture2DExtensions
