// Turning a picture in memory (a downloaded avatar, a generated flag) into a sprite an image can
// show. The sprite is registered in the current engine's sprite catalogue. Main thread only.
#pragma once

#include "platform/toolkit/Sprites.h"

namespace game::Texture2DExtensions {

// A sprite over the whole texture, pivot at its centre, at the engine's default pixels per unit.
platform::Sprite ToSprite(const platform::Texture2D& texture2D);

}  // namespace game::Texture2DExtensions
