/*
 * Carries wilds from round to round in a grid the caller owns: reset empties it, sticking copies
 * newly drawn wilds into it, and applying writes them over a later draw. The last two visit only
 * cells present in both grids.
 */
#include "slots/machines/common/StickyWildsGrid.h"

namespace game {

void ResetStickyWilds(SlotGrid& sticky, const std::vector<std::int32_t>& reelsSizes) {
    sticky.resize(reelsSizes.size());
    for (std::size_t reel = 0; reel < reelsSizes.size(); ++reel)
        sticky[reel].assign(static_cast<std::size_t>(reelsSizes[reel]), SlotSymbolInstance());
}

void StickNewWilds(SlotGrid& sticky, const SlotGrid& drawn) {
    for (std::size_t reel = 0; reel < sticky.size() && reel < drawn.size(); ++reel)
        for (std::size_t row = 0; row < sticky[reel].size() && row < drawn[reel].size(); ++row) {
            auto& cell = sticky[reel][row];
            const auto& instance = drawn[reel][row];
            // A taken cell keeps its first wild even if another lands there; the null check must
            // come before IsWild.
            if (cell.IsEmpty() && instance.Symbol() != nullptr && instance.Symbol()->IsWild()) cell = instance;
        }
}

void ApplyStickyWilds(const SlotGrid& sticky, SlotGrid& grid) {
    for (std::size_t reel = 0; reel < sticky.size() && reel < grid.size(); ++reel)
        for (std::size_t row = 0; row < sticky[reel].size() && row < grid[reel].size(); ++row)
            if (!sticky[reel][row].IsEmpty()) grid[reel][row] = sticky[reel][row];
}

}  // namespace game
