/*
 * Plays a finished round as a chain of coroutines, each awaited by the one before it.
 * RunPreResultsAnimationFallingReels can play the first fall early and notes the round in
 * _fallShownFor; RoundSimulationResultAnimation then walks the passes through ShowRespinRound,
 * which leaves that fall out, and ends with the scatter hits and the jackpot overlay.
 * _previousWildsNoticed carries a wild count from one pass to the next.
 */
#include "slots/machines/ZazidoDuRuvav/ui/KOKSlotUI.h"

#include <vector>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Routine.h"
#include "slots/machines/common/CascadeViews.h"
#include "slots/machines/ZazidoDuRuvav/ui/KOKSlotWildSymbolView.h"

namespace game {

void KOKSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void KOKSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

bool KOKSlotUI::HasPreResultsFall(const BaseSlotRoundResult& firstRound) const {
    return dynamic_cast<const KOKSlotRoundResult*>(&firstRound) != nullptr;
}

platform::Routine KOKSlotUI::PlayGroups(std::span<const FallingSymbolsActionGroup> groups) {
    return PlayCascadeGroups(*this, reelsAnimationController, groups);
}

platform::Routine KOKSlotUI::RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) {
    const auto* round = dynamic_cast<const KOKSlotRoundResult*>(firstRound.get());
    if (round == nullptr) co_return;
    // Only the address is kept, to compare identities later; it is not dereferenced. It is noted
    // before the fall plays, and even for a round without passes.
    _fallShownFor = firstRound.get();
    const auto passes = round->FallingSymbolsRoundResult.Respins();
    if (!passes.empty()) co_await PlayGroups(passes.front().PreHitResultsActions());
}

platform::Routine KOKSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> presented,
                                                           std::int64_t freeSpinsCount) {
    // Announced before the type check and before any animation; a freeSpinsCount of 5 goes out as
    // 4.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    const auto* round = dynamic_cast<const KOKSlotRoundResult*>(presented.get());
    if (round == nullptr) co_return;
    _previousWildsNoticed = 0;
    // A jackpot round counts as an increase even when its wild flag is not set.
    const bool wildsIncreased = round->WildSymbolsIncreasedSincePreviousRound || round->WildJackpot;
    const std::size_t passes = round->FallingSymbolsRoundResult.Respins().size();
    for (std::size_t i = 0; i < passes; ++i) {
        CanChangeTimeScale = true;
        co_await ShowRespinRound(*round, i, wildsIncreased);
    }
    // Cleared once the passes are done, so that a later round that happens to get the same address
    // is not taken for one whose fall was shown.
    _fallShownFor = nullptr;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    LockAcceleration();
    if (round->WildJackpot) co_await ShowJackpotEffect();
}

// The round comes by reference: the caller's shared_ptr parameter lives in its coroutine frame and
// keeps the result alive while this coroutine is suspended.
platform::Routine KOKSlotUI::ShowRespinRound(const KOKSlotRoundResult& round, std::size_t index, bool wildsIncreased) {
    const auto& pass = round.FallingSymbolsRoundResult.Respins()[index];
    // The paid round's first fall already played while the answer was awaited.
    const bool fallShown = index == 0 && !DuringFreeSpins && _fallShownFor == &round;
    if (!fallShown) co_await PlayGroups(pass.PreHitResultsActions());
    // Refreshed after the falls have changed the views, because the dragon scene below searches
    // DisplayedSymbols for wilds.
    UpdateVisibleSymbols();
    if (DuringFreeSpins && wildsIncreased) co_await ShowWildDragonAnimation();
    if (!pass.LineHitResults().empty()) co_await ShowLineHits(pass.LineHitResults());
    co_await PlayGroups(pass.AfterHitResultsActions());
}

platform::Routine KOKSlotUI::ShowWildDragonAnimation() {
    // Held as Refs because the scene spans several waits, and a view may be gone by the time it is
    // to be lit.
    std::vector<platform::Ref<KOKSlotWildSymbolView>> wilds;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel)
            if (auto* wild = dynamic_cast<KOKSlotWildSymbolView*>(view.get())) wilds.push_back(wild->RefAs<KOKSlotWildSymbolView>());
    if (wilds.empty() || _previousWildsNoticed >= wilds.size()) {
        _previousWildsNoticed = 0;
        co_return;
    }
    _previousWildsNoticed = wilds.size();
    for (const auto& wild : wilds) {
        // The parent is noted before the wild is lifted, so the callback can put it back. The
        // callback tests both Refs, since either object may have gone by then.
        auto parent = wild->gameObject().parent();
        platform::Ref<platform::GameObject> object = wild->gameObject().ref();
        wild->StartSymbolHitAnimation(static_cast<float>(WildHitDuration), [object, parent] {
            if (object && parent) object->SetParent(parent);
        });
        if (focusedSymbolsLayer) wild->gameObject().SetParent(focusedSymbolsLayer->gameObject().ref());
    }
    if (dragonAnimation) dragonAnimation->ShowDragonAnimation();
    // The 1.2 s hits started above run on during these waits, which add up to 0.5 + 4.5 = 5 s
    // before the wilds light up.
    co_await platform::WaitSeconds{DragonFireWait};
    SoundsExtensions::PlaySound(dragonSound);
    co_await platform::WaitSeconds{DragonSoundWait};
    for (const auto& wild : wilds)
        if (wild) wild->LightUpAnimation();
    co_await platform::WaitSeconds{LightUpWait};
}

platform::Routine KOKSlotUI::ShowJackpotEffect() {
    LockAcceleration();
    if (!wildJackpotEffect) co_return;
    const auto container = EffectsContainer();
    // Without an effects container the overlay goes under this UI's own object.
    auto overlay = wildJackpotEffect.Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    if (!overlay) co_return;
    // The Ref tests false once the overlay's object is gone; nothing here removes it, so the round
    // waits for the effect to end itself.
    platform::WaitUntil gone{[overlay] { return !overlay; }};
    co_await gone;
}

}  // namespace game
