// What the engine knows about sprites beyond their names: their rectangle in pixels and pivot. An
// engine service; whoever makes sprites (resources, a downloaded picture turned into a sprite)
// registers them here, and code that needs a sprite's shape looks it up. A sprite nobody registered
// has no shape, and asking for it gives none rather than a made-up size.
#pragma once

#include <map>
#include <optional>

#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"

namespace platform {

class Engine;

// A picture in memory, known by name and size in pixels.
struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
};

struct SpriteShape {
    Rect rect;  // in pixels of its texture
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

class SpriteCatalog {
public:
    explicit SpriteCatalog(Engine&) {}

    // The current engine's.
    static SpriteCatalog& current();

    void Register(const Sprite& sprite, SpriteShape shape) { shapes_[sprite] = shape; }
    std::optional<SpriteShape> Find(const Sprite& sprite) const;
    // A sprite over part of a texture, named after the texture, and registered.
    Sprite Create(const Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);

private:
    std::map<Sprite, SpriteShape> shapes_;
};

}  // namespace platform
