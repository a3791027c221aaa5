// The engine's image load: encoded picture bytes into a texture. Headless: only the header is read, so
// the texture takes the size the PNG (IHDR) or JPEG (first start-of-frame) header gives and holds no
// pixels. Anything else, or a header cut short, does not load.
#pragma once

#include <string_view>

#include "platform/toolkit/Sprites.h"

namespace platform {

// True when the bytes are a PNG or JPEG picture of a positive size; the texture then takes that size
// (its name and sampling stay). False leaves the texture as it was.
bool LoadImage(Texture2D& texture, std::string_view bytes);

}  // namespace platform
