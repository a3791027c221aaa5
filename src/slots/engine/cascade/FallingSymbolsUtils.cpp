#include "slots/engine/cascade/FallingSymbolsUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

std::int32_t RowOf(const FallingSymbolsAction& action) { return action.ReferencePosition().second; }

// Stable, bottom row first. The session's steps hand a reel its actions top down (fill, refill,
// clearing) or bottom up (destroy, gravity), so those two orders cost one pass; anything else gets an
// insertion sort, which on a reel's handful of actions beats a library stable sort and its buffer.
void SortBottomUp(std::span<FallingSymbolsAction> list) {
    bool descending = true;
    bool strictlyAscending = true;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::int32_t previous = RowOf(list[i - 1]), row = RowOf(list[i]);
        descending = descending && previous >= row;
        strictlyAscending = strictlyAscending && previous < row;
    }
    if (descending) return;
    if (strictlyAscending) {
        std::reverse(list.begin(), list.end());
        return;
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::int32_t row = RowOf(list[i]);
        std::size_t j = i;
        while (j > 0 && RowOf(list[j - 1]) < row) --j;
        if (j != i)
            std::rotate(list.begin() + static_cast<std::ptrdiff_t>(j), list.begin() + static_cast<std::ptrdiff_t>(i),
                        list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

}  // namespace

FallingSymbolsActionGroup FallingSymbolsUtils::ToActionGroup(std::span<const FallingSymbolsAction> actions,
                                                             std::int32_t reelsCount) {
    FallingSymbolsActionGroup group;
    FillActionGroup(actions, reelsCount, group);
    return group;
}

void FallingSymbolsUtils::FillActionGroup(std::span<const FallingSymbolsAction> actions, std::int32_t reelsCount,
                                          FallingSymbolsActionGroup& group) {
    for (const auto& action : actions) {
        const std::int32_t reel = action.ReferencePosition().first;
        if (reel < 0 || reel >= reelsCount)
            throw std::out_of_range("a falling-symbols action on reel " + std::to_string(reel) + " of " +
                                    std::to_string(reelsCount));
    }
    // The group keeps its storage from its last filling, so a reused group allocates nothing once it
    // has grown.
    const auto reels = static_cast<std::size_t>(std::max(reelsCount, 0));
    thread_local std::vector<std::size_t> counts;
    counts.assign(reels, 0);
    for (const auto& action : actions) ++counts[static_cast<std::size_t>(action.ReferencePosition().first)];
    group._reels.resize(reels);
    group.Reserve(counts);
    for (auto& reel : group._reels) reel.count = 0;
    for (const auto& action : actions) {
        const auto reel = static_cast<std::size_t>(action.ReferencePosition().first);
        group.Slots(reel)[group._reels[reel].count++] = action;
    }
    for (std::size_t reel = 0; reel < reels; ++reel) SortBottomUp({group.Slots(reel), group._reels[reel].count});
}

}  // namespace game
