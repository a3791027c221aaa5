/*
 * Moves the hits and the view grid into the base's one-at-a-time routine and asks for each hit's
 * line.
 */
#include "slots/presentation/presenters/KVSlotNormalLineHitAnimator.h"

#include <utility>

namespace game {

platform::Routine KVSlotNormalLineHitAnimator::ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                                           SymbolViewsGrid displayedSymbols) {
    return ShowLineHitsOneAtATime(std::move(lineHits), std::move(displayedSymbols), true);
}

}  // namespace game
