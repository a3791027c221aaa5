#include "platform/toolkit/Sprites.h"

#include "platform/engine/Engine.h"

namespace platform {

SpriteCatalog& SpriteCatalog::current() { return Engine::Current().Service<SpriteCatalog>(); }

std::optional<SpriteShape> SpriteCatalog::Find(const Sprite& sprite) const {
    auto it = shapes_.find(sprite);
    if (it == shapes_.end()) return std::nullopt;
    return it->second;
}

Sprite SpriteCatalog::Create(const Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    Register(texture.name, {rect, pivot, pixelsPerUnit});
    return texture.name;
}

}  // namespace platform
