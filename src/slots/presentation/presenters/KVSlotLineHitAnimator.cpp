/*
 * Presents winning lines one after another: for each hit it finds the views, works out a duration,
 * starts the symbol animations, dims the rest, draws the line, publishes the hit and then waits.
 * The steps before the wait only start things, so they run side by side and share that one
 * duration. The free functions pick views from the grid and move a view between parents, and keep
 * no state of their own.
 */
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "slots/presentation/presenters/KvSlotLinHitAnimatorUtils.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Ref;

// Positions outside the grid and cells without a view are skipped, so the result can be shorter
// than the positions and its indices need not match theirs.
SymbolViews ViewsAt(const SymbolViewsGrid& displayedSymbols, std::span<const SlotPosition> positions) {
    SymbolViews views;
    views.reserve(positions.size());
    for (const auto& [reel, row] : positions) {
        if (reel < 0 || row < 0 || static_cast<std::size_t>(reel) >= displayedSymbols.size()) continue;
        const auto& column = displayedSymbols[static_cast<std::size_t>(reel)];
        if (static_cast<std::size_t>(row) >= column.size()) continue;
        if (const auto& view = column[static_cast<std::size_t>(row)]) views.push_back(view);
    }
    return views;
}

// Compares the views themselves, not their cells; with nothing animated, all views present in the
// grid are returned.
SymbolViews OtherViews(const SymbolViewsGrid& displayedSymbols, const SymbolViews& animated) {
    SymbolViews others;
    for (const auto& column : displayedSymbols)
        for (const auto& view : column)
            if (view && std::find(animated.begin(), animated.end(), view) == animated.end()) others.push_back(view);
    return others;
}

// Moves a view under the container and returns the function that undoes it, or an empty function
// when nothing was moved.
std::function<void()> LiftIntoContainer(const Ref<KVSlotSymbolView>& symbolView,
                                        const Ref<platform::RectTransform>& container) {
    if (!container || !symbolView) return {};
    const auto target = container->gameObject().ref();
    const auto parent = symbolView->gameObject().parent();
    // A view that is still lifted from an earlier hit is left alone. Otherwise the container would
    // be recorded as its parent, and putting it back would leave it there.
    if (parent == target) return {};
    auto& rect = symbolView->rectTransform();
    // The world position is saved and set again after the change of parent, so the symbol does not
    // jump on the screen.
    const auto place = rect.position();
    symbolView->gameObject().SetParent(target);
    rect.SetPosition(place);
    return [symbolView, parent] {
        // A view or a reel gone with the scene stays where it is.
        if (!symbolView || !parent) return;
        auto& moved = symbolView->rectTransform();
        // Read anew instead of using the position from the lift, so a view that has moved
        // meanwhile stays where it is shown.
        const auto shown = moved.position();
        symbolView->gameObject().SetParent(parent);
        moved.SetPosition(shown);
    };
}

void KVSlotLineHitAnimator::AnimateSymbol(const Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                                          const KVSlotLinesHitResult*) {
    if (!symbolView) return;
    // The view is lifted before its animations start, and the way back is handed to the hit
    // animation, empty if nothing was lifted.
    auto putBack = LiftIntoContainer(symbolView, focusedSymbolsContainer);
    symbolView->TryToStartAnimatorControlledHitAnimation();
    symbolView->StartSymbolHitAnimation(animationDuration, std::move(putBack));
}

void KVSlotLineHitAnimator::ShowHitSymbolsAnimation(const SymbolViews& symbolsToAnimate, float animationDuration,
                                                    const KVSlotLinesHitResult* lineHit) {
    for (const auto& view : symbolsToAnimate) AnimateSymbol(view, animationDuration, lineHit);
}

// The three steps add up to the hit's duration: for 3 s, 0.5 s of dimming, 2 s of hold and 0.5 s
// back to full alpha.
void KVSlotLineHitAnimator::ChangeTransparencyOfOtherSymbols(const SymbolViews& otherSymbols, float animationDuration) {
    const double fade = animationDuration / 6.0;
    const double hold = animationDuration * 2.0 / 3.0;
    for (const auto& view : otherSymbols) {
        if (!view) continue;
        platform::Tweens::NewSequence()
            .Append(view->ChangeTransparency(DimmedAlpha, static_cast<float>(fade)))
            .AppendInterval(hold)
            .Append(view->ChangeTransparency(1.0f, static_cast<float>(fade)))
            .SetTarget(*view);
    }
}

// Subscribers of the subject are told before the single onLineHit callback, which may be unset.
void KVSlotLineHitAnimator::TriggerLineHitEvent(const HitInfo& hitInfo) {
    _onLineHitSubject.OnNext(hitInfo);
    if (onLineHit) onLineHit(hitInfo);
}

// The hits and the grid are taken by value because the routine goes on after its caller's
// statement has ended; references could dangle across the waits.
platform::Routine KVSlotLineHitAnimator::ShowLineHitsOneAtATime(std::vector<KVSlotLinesHitResult> lineHits,
                                                                SymbolViewsGrid displayedSymbols, bool drawLine) {
    const auto self = RefAs<KVSlotLineHitAnimator>();
    for (const auto& hit : lineHits) {
        // Tested at the start of each round, that is after each wait, before members are used
        // again; the component may have been destroyed during the pause.
        if (!self) co_return;  // the machine's scene has ended
        const auto views = ViewsAt(displayedSymbols, hit.HitPositions);
        const float duration =
            KvSlotLinHitAnimatorUtils::GetAnimationDurationForLineHit(views, DefaultLineHitAnimationDuration());
        ShowHitSymbolsAnimation(views, duration, &hit);
        if (dimNotAnimatedSymbols) ChangeTransparencyOfOtherSymbols(OtherViews(displayedSymbols, views), duration);
        // Held here so the line goes even when the presenter has gone meanwhile.
        const auto drawer = drawLine ? slotLineDrawer : Ref<KVSlotLineDrawer>{};
        // The drawer is kept in a local reference because, after the wait, slotLineDrawer could no
        // longer be read if this component were gone.
        if (drawer) drawer->ShowLine(hit.Line);
        // Published once the symbols and the line have been started and before the wait, so
        // listeners react while the hit is on the screen.
        TriggerLineHitEvent(HitInfo(hit, duration));
        // The line stays through the pause as well and is hidden before the next hit draws its
        // own, so the lines do not pile up.
        co_await platform::WaitSeconds{duration + PauseBetweenHits};
        if (drawer) drawer->HideLines();
    }
}

}  // namespace game
