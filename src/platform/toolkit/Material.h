// A material shared by the pictures drawn with it (a glow, a shine): headless, a name and the colour
// its shader is tinted with. Materials are assets, held by shared pointer; a change shows on every
// picture that uses the material.
#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/Geometry.h"

namespace platform {

struct Material {
    std::string name;
    Color color = Color::white();
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(std::string name) { return std::make_shared<Material>(Material{std::move(name)}); }

}  // namespace platform
