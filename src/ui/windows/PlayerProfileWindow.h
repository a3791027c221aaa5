// What the window spawner needs of the profile window, which the profile library above it builds:
// a window that shows one player, the signed-in one without an id.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/windows/BaseWindowScript.h"

namespace game {

class IPlayerProfileWindow : public BaseWindowScript {
public:
    virtual void Initialize(std::optional<std::int64_t> userId) = 0;
};

}  // namespace game
