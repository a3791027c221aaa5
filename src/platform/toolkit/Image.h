// A picture on the screen. Headless: a sprite is known by its name (SpriteCatalog knows the sizes of
// the sprites it was told about); the colour tints it and, for a filled image, the fill amount says
// how much of it shows. Fill amounts are kept within [0, 1]; a NaN is refused.
#pragma once

#include <string>

#include "platform/toolkit/Graphic.h"

namespace platform {

using Sprite = std::string;

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // For a sliced image: how many of the sprite's pixels make one interface unit of its borders.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = multiplier; }

private:
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace platform
