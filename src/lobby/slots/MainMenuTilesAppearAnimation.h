// The lobby rows' entrance: tile after tile grows from nothing to its size, each a little after the
// one before it.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class MainMenuTilesAppearAnimation : public platform::Component {
public:
    // Seconds between two tiles' starts, and each tile's growth.
    float animationInterval = 0.025f;
    float tileAnimationDuration = 0.15f;

    void ShowAppearAnimation(const std::vector<platform::Ref<platform::RectTransform>>& tiles);
};

}  // namespace game
