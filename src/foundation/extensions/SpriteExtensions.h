// The shape of a sprite as the engine's sprite catalogue knows it, for views that size an image to
// its picture (avatars, flags, downloaded banners). Main thread only.
#pragma once

#include "platform/toolkit/Image.h"

namespace game::SpriteExtensions {

// Width over height of the sprite's rectangle; 0 for a sprite the catalogue has no shape of, or one
// with no height.
float GetAspectRatio(const platform::Sprite& self);

}  // namespace game::SpriteExtensions
