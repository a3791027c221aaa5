// The scatter-hit presenter: for each scatter hit in order, every view on the screen that shows the
// scatter symbol (not only the hit's instances) is lifted into the focus container keeping its place,
// plays its own hit state and the scatter pulse, and goes back when the pulse completes; the hit is
// published (its symbol, no cells) and the next follows after the hit's duration plus 0.02 s. It
// neither dims nor draws lines. The slot UI base gives it only the hits of the payout type being shown
// and waits for the routine. A scene component; main thread.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

class KvSlotScatterHitAnimator : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> focusedSymbolsContainer;
    float defaultScatterHitAnimationDuration = 1.0f;
    std::function<void(const HitInfo&)> onScatterHit;

    virtual platform::Routine ShowScatterHits(std::vector<KVSlotScatterHitResult> scatterHits,
                                              SymbolViewsGrid displayedSymbols);
    // AnimateSymbol on every view, in order.
    virtual void ShowHitSymbolsAnimation(const SymbolViews& symbolsToAnimate, float animationDuration,
                                         const KVSlotScatterHitResult& scatterHit);
    virtual void AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                               const KVSlotScatterHitResult& scatterHit);

    // Publishes on the stream, then raises onScatterHit.
    void TriggerScatterHitEvent(const HitInfo& hitInfo);
    platform::Observable<HitInfo> OnScatterHitObservable() const { return _onScatterHitSubject.AsObservable(); }

private:
    platform::Subject<HitInfo> _onScatterHitSubject;
};

// Every displayed view, reel by reel and row by row, showing a symbol equal to the given one.
SymbolViews ViewsShowing(const SymbolViewsGrid& displayedSymbols, const SlotSymbol* symbol);

}  // namespace game
