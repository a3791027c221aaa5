// Base of the line-hit presenters (pay lines, ways, clusters, scatter lines, line groups): shows a
// round's line hits on the displayed symbol views and publishes each presented hit (on the stream,
// then to the editor's onLineHit). The slot UI base plays it only when a round has line hits and waits
// for the routine; it hears every published hit to play the line-hit sound and the coin particles.
//
// The base symbol animation lifts a view into the focus container (keeping its place on the screen, so
// it draws above the reels and the dimmed symbols), fires the view's own hit state and pulses it; the
// view goes back into its parent when its pulse completes (at once when the view does not pulse).
// Dimming fades every other view to 0.4 over a sixth of the hit's duration, holds, and fades back over
// the last sixth, so it lasts exactly the hit. All waits and fades run in game time. Main thread.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/lines/KVSlotLineDrawer.h"
#include "slots/presentation/presenters/HitInfo.h"

namespace game {

using SymbolViews = std::vector<platform::Ref<KVSlotSymbolView>>;

class KVSlotLineHitAnimator : public platform::Component {
public:
    static constexpr float DimmedAlpha = 0.4f;
    // The pause between the end of one hit and the start of the next.
    static constexpr double PauseBetweenHits = 0.02;

    // Editor values.
    bool dimNotAnimatedSymbols = false;
    platform::Ref<KVSlotLineDrawer> slotLineDrawer;
    platform::Ref<platform::RectTransform> focusedSymbolsContainer;
    float defaultLineHitAnimationDuration = 0.6f;
    std::function<void(const HitInfo&)> onLineHit;

    // Editor aids: which fields the inspector shows.
    virtual bool ShowLineDrawerField() const { return true; }
    virtual bool ShowFocusedSymbolsContainerField() const { return true; }

    // Ends after the last hit has been shown.
    virtual platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                           SymbolViewsGrid displayedSymbols) = 0;
    // lineHit is none when the views show a group of hits.
    virtual void AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                               const KVSlotLinesHitResult* lineHit);

    // AnimateSymbol on every view, in order.
    void ShowHitSymbolsAnimation(const SymbolViews& symbolsToAnimate, float animationDuration,
                                 const KVSlotLinesHitResult* lineHit);
    void ChangeTransparencyOfOtherSymbols(const SymbolViews& otherSymbols, float animationDuration);
    // Publishes on the stream, then raises onLineHit.
    void TriggerLineHitEvent(const HitInfo& hitInfo);

    const platform::Ref<KVSlotLineDrawer>& SlotLineDrawer() const { return slotLineDrawer; }
    float DefaultLineHitAnimationDuration() const { return defaultLineHitAnimationDuration; }
    platform::Observable<HitInfo> OnLineHitObservable() const { return _onLineHitSubject.AsObservable(); }

protected:
    // The presentation shared by the pay-line, ways, scatter-line and cluster presenters: each hit in
    // turn is animated, the others dimmed (when enabled), its line drawn (drawLine, with a drawer), the
    // hit published, and after its duration plus the pause the line removed.
    platform::Routine ShowLineHitsOneAtATime(std::vector<KVSlotLinesHitResult> lineHits,
                                             SymbolViewsGrid displayedSymbols, bool drawLine);

private:
    platform::Subject<HitInfo> _onLineHitSubject;
};

// The displayed views at the given cells, in order; cells off the grid or without a view are skipped.
SymbolViews ViewsAt(const SymbolViewsGrid& displayedSymbols, std::span<const SlotPosition> positions);
// Moves the view into the container keeping its place on the screen; the returned action moves it
// back into the parent it had, again keeping its place. Without a container, or for a view still in
// the container (lifted by an earlier hit whose pulse runs on, whose action takes it back), nothing
// moves and the action is empty.
std::function<void()> LiftIntoContainer(const platform::Ref<KVSlotSymbolView>& symbolView,
                                        const platform::Ref<platform::RectTransform>& container);
// Every displayed view, reel by reel, that is not among the given ones.
SymbolViews OtherViews(const SymbolViewsGrid& displayedSymbols, const SymbolViews& animated);

}  // namespace game
