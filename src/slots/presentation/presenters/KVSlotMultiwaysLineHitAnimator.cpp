/*
 * Moves the hits and the view grid into the base's one-at-a-time routine with line drawing off,
 * even when a drawer is set.
 */
#include "slots/presentation/presenters/KVSlotMultiwaysLineHitAnimator.h"

#include <utility>

namespace game {

platform::Routine KVSlotMultiwaysLineHitAnimator::ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                                              SymbolViewsGrid displayedSymbols) {
    return ShowLineHitsOneAtATime(std::move(lineHits), std::move(displayedSymbols), false);
}

}  // namespace game
