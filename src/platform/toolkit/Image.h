// A picture on the screen. Headless: a sprite is known by its name.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace platform {

using Sprite = std::string;

class Image : public Component {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

private:
    Sprite sprite_;
};

}  // namespace platform
