/*
 * Starts one scale tween per tile and returns at once, leaving the stagger to the delays.
 */
#include "lobby/slots/MainMenuTilesAppearAnimation.h"

#include "platform/tween/UiTweens.h"

namespace game {

void MainMenuTilesAppearAnimation::ShowAppearAnimation(const std::vector<platform::Ref<platform::RectTransform>>& tiles) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* tile = tiles[i].get();
        if (!tile) continue;
        tile->SetLocalScale(platform::Vector3(0, 0, 0));
        // The delay follows the index, so a missing tile keeps its gap: at 0.025 s, index 4 starts
        // after 0.1 s.
        platform::ScaleTo(*tile, 1.0f, tileAnimationDuration)
            .SetDelay(animationInterval * static_cast<double>(i))
            .SetEase(platform::Ease::OutBack);
    }
}

}  // namespace game
