// Base of the line-hit presenters (pay lines, ways, clusters, scatter lines, line groups): shows a
// round's line hits one by one on the displayed symbol views and publishes each presented hit. The
// slot UI base plays it only when a round has line hits and waits for the routine; it hears every
// published hit to play the line-hit sound and the coin particles. A scene component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "slots/presentation/presenters/HitInfo.h"

namespace game {

class KVSlotLineHitAnimator : public platform::Component {
public:
    // Editor values.
    bool dimNotAnimatedSymbols = false;
    float defaultLineHitAnimationDuration = 0.6f;

    float DefaultLineHitAnimationDuration() const { return defaultLineHitAnimationDuration; }

    // Ends after the last hit has been shown.
    virtual platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                           SymbolViewsGrid displayedSymbols) = 0;

    platform::Observable<HitInfo> OnLineHitObservable() const { return _onLineHitSubject.AsObservable(); }

protected:
    void TriggerLineHitEvent(const HitInfo& hitInfo) const { _onLineHitSubject.OnNext(hitInfo); }

private:
    platform::Subject<HitInfo> _onLineHitSubject;
};

}  // namespace game
