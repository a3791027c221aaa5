// A picture drawn straight from a texture rather than a sprite: the texture and the part of it shown,
// its texture rectangle in texture widths and heights ((0, 0, 1, 1) shows it once; a wider rectangle
// repeats a repeating texture, a moving one scrolls it).
#pragma once

#include <memory>

#include "platform/toolkit/Graphic.h"
#include "platform/toolkit/Sprites.h"

namespace platform {

class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { uvRect_ = rect; }

private:
    std::shared_ptr<const Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace platform
