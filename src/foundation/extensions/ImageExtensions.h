// Small changes to an image's look that keep the rest of its tint (a fade written by hand, a
// picture dimmed while it is locked). Main thread only, like the image.
#pragma once

#include "platform/toolkit/Image.h"

namespace game::ImageExtensions {

// Replaces the alpha of the image's colour; red, green and blue stay.
inline void SetAlpha(platform::Image& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

}  // namespace game::ImageExtensions
