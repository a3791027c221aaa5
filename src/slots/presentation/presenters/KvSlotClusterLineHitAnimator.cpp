/*
 * Runs the base's one-at-a-time routine without lines and replaces its per-view step with one that
 * leaves the view in its parent.
 */
#include "slots/presentation/presenters/KvSlotClusterLineHitAnimator.h"

#include <utility>

#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

platform::Routine KvSlotClusterLineHitAnimator::ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                                            SymbolViewsGrid displayedSymbols) {
    return ShowLineHitsOneAtATime(std::move(lineHits), std::move(displayedSymbols), false);
}

void KvSlotClusterLineHitAnimator::AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView,
                                                 float animationDuration, const KVSlotLinesHitResult*) {
    if (!symbolView) return;
    symbolView->TryToStartAnimatorControlledHitAnimation();
    // This presenter's flag gates both the event and the pulse; the view's flag of the same name,
    // tested below, gates the pulse alone.
    if (!useBaseAnimation) return;
    symbolView->OnSymbolHit();
    if (symbolView->useBaseAnimation) symbolView->StartBaseAnimation(animationDuration, {});
}

}  // namespace game
