/*
 * Runs the base's one-at-a-time routine without lines and replaces its per-view step with one that
 * never moves the view.
 */
#include "slots/presentation/presenters/KVSlotScatterLineHitAnimator.h"

#include <utility>

#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

platform::Routine KVSlotScatterLineHitAnimator::ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                                            SymbolViewsGrid displayedSymbols) {
    return ShowLineHitsOneAtATime(std::move(lineHits), std::move(displayedSymbols), false);
}

void KVSlotScatterLineHitAnimator::AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView,
                                                 float animationDuration, const KVSlotLinesHitResult*) {
    if (!symbolView) return;
    symbolView->OnSymbolHit();
    // The event above is raised even for a view that does not pulse; the empty callback reflects
    // that there is no lifted view to put back.
    if (symbolView->useBaseAnimation) symbolView->StartBaseAnimation(animationDuration, {});
}

}  // namespace game
