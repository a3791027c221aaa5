// Grouping of a cascade step's actions for the reels: each action goes to the reel of its start
// position (its after position when it has none), and each reel's list is ordered by that row from
// the bottom up, equal rows keeping their order, so a reel animates its lowest cells first.
#pragma once

#include <cstdint>
#include <span>

#include "slots/engine/cascade/FallingSymbolsActionGroup.h"

namespace game {

class FallingSymbolsUtils {
public:
    // Throws std::out_of_range for an action on a reel outside [0, reelsCount).
    static FallingSymbolsActionGroup ToActionGroup(std::span<const FallingSymbolsAction> actions,
                                                   std::int32_t reelsCount);
    // The same grouping into an existing group, replacing what it held and reusing its lists' storage.
    // Throws std::out_of_range as ToActionGroup does, before the group changes.
    static void FillActionGroup(std::span<const FallingSymbolsAction> actions, std::int32_t reelsCount,
                                FallingSymbolsActionGroup& group);
};

}  // namespace game
