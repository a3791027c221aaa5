// The scatter-hit presenter: for each scatter hit in order, publishes the hit (its symbol, no cells)
// and waits the hit's duration plus 0.02 s before the next. The symbol views' own hit animations are
// the presenter's views' business (ShowHitSymbolsAnimation); the slot UI base gives it only the hits of
// the payout type being shown and waits for the routine. A scene component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "slots/presentation/presenters/HitInfo.h"

namespace game {

class KvSlotScatterHitAnimator : public platform::Component {
public:
    // Editor value.
    float defaultScatterHitAnimationDuration = 1.0f;

    virtual platform::Routine ShowScatterHits(std::vector<KVSlotScatterHitResult> scatterHits,
                                              SymbolViewsGrid displayedSymbols);

    platform::Observable<HitInfo> OnScatterHitObservable() const { return _onScatterHitSubject.AsObservable(); }

protected:
    // The hit's duration: the default unless a presenter's views say longer.
    virtual float HitAnimationDuration(const KVSlotScatterHitResult& scatterHit, const SymbolViewsGrid& displayedSymbols);
    virtual void ShowHitSymbolsAnimation(const KVSlotScatterHitResult& scatterHit, const SymbolViewsGrid& displayedSymbols,
                                         float animationDuration);
    void TriggerScatterHitEvent(const HitInfo& hitInfo) const { _onScatterHitSubject.OnNext(hitInfo); }

private:
    platform::Subject<HitInfo> _onScatterHitSubject;
};

}  // namespace game
