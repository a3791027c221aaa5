// What the engine knows about sprites beyond their names: their rectangle in pixels and pivot. An
// engine service; whoever makes sprites (resources, a downloaded picture turned into a sprite)
// registers them here, and code that needs a sprite's shape looks it up. A sprite nobody registered
// has no shape, and asking for it gives none rather than a made-up size.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"

namespace platform {

class Engine;

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear, Trilinear };

// A picture in memory, known by name and size in pixels. A texture made from pixels (FromPixels) also
// holds them, row by row from the bottom, with how it is sampled.
struct Texture2D {
    Texture2D() = default;
    Texture2D(std::string name_, int width_, int height_) : name(std::move(name_)), width(width_), height(height_) {}

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    bool mipmaps = false;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    // A texture of width x height pixels under a name of its own ("pixels#N"); std::invalid_argument
    // for a size that is not positive or pixels that do not fill it.
    static Texture2D FromPixels(int width, int height, std::vector<Color> pixels);
    Color GetPixel(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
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
