/*
 * Collects the transforms of the container's active children, in child order, whenever the row is
 * enabled, and passes them to the entrance animation.
 */
#include "lobby/menu/SecondaryGamesListView.h"

namespace game {

void SecondaryGamesListView::OnEnable() {
    if (!gamesContainer || !tilesAppearAnimation) return;
    std::vector<platform::Ref<platform::RectTransform>> tiles;
    for (const auto& child : gamesContainer->children())
        if (child->activeSelf())
            if (auto rect = child->GetComponent<platform::RectTransform>()) tiles.push_back(rect);
    tilesAppearAnimation->ShowAppearAnimation(tiles);
}

}  // namespace game
