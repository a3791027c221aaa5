/*
 * Makes textures from raw pixels under generated names, and keeps sprite shapes in a map keyed by
 * the sprite. Create uses the texture's name as that key, so a second sprite made from the same
 * texture replaces the first one's shape.
 */
#include "platform/toolkit/Sprites.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"

namespace platform {

Texture2D Texture2D::FromPixels(int width, int height, std::vector<Color> pixels) {
    // The sign is tested first because a negative size would become huge once cast; the casts come
    // before the product so that it cannot overflow int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("A texture of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " cannot hold " + std::to_string(pixels.size()) + " pixels");
    // One counter for the whole process, atomic so that threads get different numbers; the first
    // name is "pixels#1".
    static std::atomic<unsigned> next{0};
    Texture2D texture;
    texture.name = "pixels#" + std::to_string(++next);
    texture.width = width;
    texture.height = height;
    texture.pixels = std::move(pixels);
    return texture;
}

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
