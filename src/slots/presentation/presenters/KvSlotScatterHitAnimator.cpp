/*
 * Shows scatter hits in turn: each pass collects the views of the hit's symbol, takes the duration
 * from them, starts their animation, publishes the hit and waits. The grid is a copy held by the
 * coroutine, but each view's symbol is read afresh in every pass. The per-view step pairs the lift
 * into the container with a put-back action that it hands to the pulse.
 */
#include "slots/presentation/presenters/KvSlotScatterHitAnimator.h"

#include <utility>

#include "slots/presentation/presenters/KvSlotLinHitAnimatorUtils.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Ref;

SymbolViews ViewsShowing(const SymbolViewsGrid& displayedSymbols, const SlotSymbol* symbol) {
    SymbolViews views;
    // A hit without a symbol matches no view, yet it is still published and waited for: with the
    // default of 1.0 s the pass takes 1.02 s.
    if (symbol == nullptr) return views;
    for (const auto& column : displayedSymbols)
        for (const auto& view : column)
            if (view && symbol->Equals(view->Symbol())) views.push_back(view);
    return views;
}

platform::Routine KvSlotScatterHitAnimator::ShowScatterHits(std::vector<KVSlotScatterHitResult> scatterHits,
                                                            SymbolViewsGrid displayedSymbols) {
    const auto self = RefAs<KvSlotScatterHitAnimator>();
    for (const auto& hit : scatterHits) {
        // Tested before members are read, since the component may have gone during the previous
        // wait.
        if (!self) co_return;  // the machine's scene has ended
        const auto views = ViewsShowing(displayedSymbols, hit.Symbol);
        const float duration =
            KvSlotLinHitAnimatorUtils::GetAnimationDurationForLineHit(views, defaultScatterHitAnimationDuration);
        ShowHitSymbolsAnimation(views, duration, hit);
        TriggerScatterHitEvent(HitInfo(hit.Symbol, {}, duration));
        co_await platform::WaitSeconds{duration + KVSlotLineHitAnimator::PauseBetweenHits};
    }
}

void KvSlotScatterHitAnimator::ShowHitSymbolsAnimation(const SymbolViews& symbolsToAnimate, float animationDuration,
                                                       const KVSlotScatterHitResult& scatterHit) {
    for (const auto& view : symbolsToAnimate) AnimateSymbol(view, animationDuration, scatterHit);
}

void KvSlotScatterHitAnimator::AnimateSymbol(const Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                                             const KVSlotScatterHitResult&) {
    if (!symbolView) return;
    // Lifting comes first because the action must be ready when the pulse starts; it is empty when
    // nothing was moved.
    auto putBack = LiftIntoContainer(symbolView, focusedSymbolsContainer);
    symbolView->TryToStartAnimatorControlledHitAnimation();
    symbolView->StartScatterSymbolHitAnimation(animationDuration, std::move(putBack));
}

void KvSlotScatterHitAnimator::TriggerScatterHitEvent(const HitInfo& hitInfo) {
    _onScatterHitSubject.OnNext(hitInfo);
    if (onScatterHit) onScatterHit(hitInfo);
}

}  // namespace game
