/*
 * Presents a round as a coroutine while the reels report back through two subscriptions. The
 * coroutine publishes the round's multipliers before the reels move; each new wild view then looks
 * up its own, and each stopped reel refreshes its displayed views and, in free spins, copies its
 * wilds onto the overlay. The free-spin flag changes only after the hits have been shown, so the
 * paid round that wins free spins leaves its own wilds unstuck.
 */
#include "slots/machines/RevoZuri/ui/RevoZuriSlotUI.h"

#include <string>

#include "foundation/extensions/AnimatorExtensions.h"
#include "platform/services/Log.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/RevoZuri/RevoZuriSlotController.h"
#include "slots/machines/RevoZuri/ui/RevoZuriWildSymbolView.h"

namespace game {

using platform::Ref;
using platform::Routine;

void RevoZuriSlotUI::Awake() {
    BaseSlotUI::Awake();
    _reels = StickyReel::FromReels(Reels(), "RevoZuri");
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    for (const auto& reel : _reels) {
        // Both callbacks capture this, which is why the subscriptions are kept and disposed in
        // OnDestroy before the base class is torn down.
        _reelSubscriptions.push_back(reel->OnSymbolInstantiatedObservable().Subscribe(
            [this](const Ref<KVSlotSymbolView>& view) { OnSymbolInstantiated(view); }));
        _reelSubscriptions.push_back(reel->OnReelAnimationCompletedObservable().Subscribe(
            [this](std::int32_t index) { OnReelStopped(index); }));
    }
}

void RevoZuriSlotUI::OnDestroy() {
    for (auto& subscription : _reelSubscriptions) subscription.Dispose();
    _reelSubscriptions.clear();
    BaseSlotUI::OnDestroy();
}

void RevoZuriSlotUI::OnSymbolInstantiated(const Ref<KVSlotSymbolView>& view) {
    // Between rounds there is no multiplier to look up, so a view made then keeps its text hidden.
    if (!_wildSymbolInstancesByMultiplier || _wildSymbolInstancesByMultiplier->WildMultipliersBySymbolInstance.empty())
        return;
    auto* wild = dynamic_cast<RevoZuriWildSymbolView*>(view.get());
    if (wild == nullptr) return;
    // The serial ties a view to the exact symbol instance that drew the multiplier, so two wilds
    // of the same symbol can show X2 and X5. An empty instance never matches, whatever its serial.
    for (const auto& [serial, multiplier] : _wildSymbolInstancesByMultiplier->WildMultipliersBySymbolInstance)
        if (serial == view->SymbolInstance().Serial() && !view->SymbolInstance().IsEmpty()) {
            wild->ShowMultiplier(multiplier);
            return;
        }
}

// The order matters: the sticky pass reads the views that the first call has just stored, and
// relies on it having sized DisplayedSymbols.
void RevoZuriSlotUI::OnReelStopped(std::int32_t reelIndex) {
    UpdateVisibleSymbolsOnReel(reelIndex);
    UpdateStickySymbols(reelIndex);
}

void RevoZuriSlotUI::UpdateVisibleSymbolsOnReel(std::int32_t reelIndex) {
    if (reelIndex < 0 || static_cast<std::size_t>(reelIndex) >= _reels.size()) return;
    const auto index = static_cast<std::size_t>(reelIndex);
    if (DisplayedSymbols.size() < _reels.size()) DisplayedSymbols.resize(_reels.size());
    DisplayedSymbols[index] = _reels[index]->VisibleSymbolViews();
}

void RevoZuriSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

void RevoZuriSlotUI::UpdateStickySymbols(std::int32_t reelIndex) {
    if (!_isInFreeSpinsState) return;
    if (reelIndex < 0 || static_cast<std::size_t>(reelIndex) >= _reels.size()) return;
    const auto index = static_cast<std::size_t>(reelIndex);
    const auto& reel = _reels[index];
    const auto& views = DisplayedSymbols[index];
    for (std::size_t row = 0; row < views.size(); ++row) {
        const auto& view = views[row];
        if (!view || view->Symbol() == nullptr || view->Symbol()->matchType != SlotSymbol::KVMatchType::WILD) continue;
        if (auto* wild = dynamic_cast<RevoZuriWildSymbolView*>(view.get())) {
            // A row that already has its overlay copy shows that copy here; skipping it avoids a
            // second copy and another wild sound.
            if (wild->IsSticky()) continue;
            wild->SetSticky(true);
        }
        auto copy = reel->SetSymbolSticky(static_cast<std::int32_t>(row));
        if (auto* wildCopy = dynamic_cast<RevoZuriWildSymbolView*>(copy.get())) {
            wildCopy->SetSticky(true);
            // The copy is a separate view, so it needs the multiplier set again. The fallback of 1
            // shows no text.
            wildCopy->ShowMultiplier(_wildSymbolInstancesByMultiplier
                                         ? _wildSymbolInstancesByMultiplier->MultiplierOf(view->SymbolInstance())
                                         : 1);
        }
    }
}

Routine RevoZuriSlotUI::BonusGameTransition(bool entryTransition) {
    if (defaultScreenTransition) co_await platform::WaitForTween(defaultScreenTransition->Hide());
    if (bonusGameTransitionAnimator) {
        // Activated before the trigger, because the scene keeps this object inactive at rest.
        bonusGameTransitionAnimator->gameObject().SetActive(true);
        bonusGameTransitionAnimator->SetTrigger(entryTransition ? _bonusEntryTriggerId : _bonusExitTriggerId);
        co_await platform::WaitSeconds{AnimatorExtensions::GetMaxAnimationTimeOfAllClips(*bonusGameTransitionAnimator)};
        // Checked again because the animator may have gone during the wait.
        if (bonusGameTransitionAnimator) bonusGameTransitionAnimator->gameObject().SetActive(false);
    }
    if (defaultScreenTransition) co_await platform::WaitForTween(defaultScreenTransition->Show());
}

// The round is taken by value, so the coroutine itself keeps the result alive across every wait.
// freeSpinsCount still includes the spin being shown: 0 is a paid round and 1 the last free spin.
Routine RevoZuriSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                      std::int64_t freeSpinsCount) {
    // Set before the reels spin, since views made during the spin look up their multiplier here. A
    // result of another type gives null, and the wilds then show no multiplier.
    _wildSymbolInstancesByMultiplier = std::dynamic_pointer_cast<const RevoZuriRoundResult>(round);
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    UpdateVisibleSymbols();
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    // Read again so that rows whose wild was copied when its reel stopped now refer to the copy.
    if (freeSpinsCount > 0) UpdateVisibleSymbols();
    LockAcceleration();

    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    const auto* controller = dynamic_cast<const RevoZuriSlotController*>(SlotController());
    if (freeSpinsCount == 0 && wonFreeSpins) {
        _isInFreeSpinsState = true;
        if (controller) OverrideSymbolsProviderForAllReels(controller->FreeSpinsSymbolsProvider());
        co_await BonusGameTransition(true);
    }
    // A last free spin that wins more, say count 1 with 5 won, enters neither branch: the
    // free-spin strips and the sticky copies stay for the next spin.
    if (freeSpinsCount == 1 && !wonFreeSpins) {
        _isInFreeSpinsState = false;
        if (controller) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        for (const auto& reel : _reels) reel->UnsetAllSymbolsSticky();
        co_await BonusGameTransition(false);
    }
    _wildSymbolInstancesByMultiplier.reset();
}

}  // namespace game
