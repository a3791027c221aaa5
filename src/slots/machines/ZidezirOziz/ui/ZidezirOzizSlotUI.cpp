/*
 * Plays a finished round as a chain of coroutines: the plain round, the bonus scatters, then the
 * card game if the round holds one. The component can be destroyed during a wait, so each routine
 * keeps a reference to itself and checks it after a wait before touching members again.
 */
#include "slots/machines/ZidezirOziz/ui/ZidezirOzizSlotUI.h"

#include "platform/tween/WaitForTween.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"

namespace game {

void ZidezirOzizSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

// Takes the round by reference and keeps a pointer into it across waits, so the caller must hold
// the round until this ends.
platform::Routine ZidezirOzizSlotUI::TryToShowBonusGame(const ZidezirOzizRoundResult& round) {
    const auto* game = round.BonusGameResults();
    if (game == nullptr) co_return;
    const auto self = RefAs<ZidezirOzizSlotUI>();
    LockAcceleration();
    co_await ShowEffectUntilGone(bonusGameEffect, EffectsContainer());
    if (!self) co_return;
    if (defaultScreenTransition) {
        auto hidden = platform::WaitForTween(defaultScreenTransition->Hide());
        co_await hidden;
    }
    if (!self) co_return;
    if (bonusGameUi) {
        // The prize is fixed before the cards open: a bet of 200 with a winning multiplier of 5
        // passes 1000.
        bonusGameUi->StartBonusGame(game->DrawnMultiplierValues, CheckedMul(round.Bet(), game->MultiplierValue));
        // The lambda owns its copy of the view reference, and a view that is gone counts as
        // closed, so the wait still ends.
        auto closed = platform::WaitUntil{[view = bonusGameUi] { return !view || !view->IsShowing(); }};
        co_await closed;
        if (!self) co_return;
    }
    if (defaultScreenTransition) {
        auto shown = platform::WaitForTween(defaultScreenTransition->Show());
        co_await shown;
    }
}

platform::Routine ZidezirOzizSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                   std::int64_t freeSpinsCount) {
    const auto self = RefAs<ZidezirOzizSlotUI>();
    // A null round or one of another kind gives null here and nothing is played.
    const auto* presented = dynamic_cast<const ZidezirOzizRoundResult*>(round.get());
    if (presented == nullptr) co_return;
    co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), false);
    if (!self) co_return;
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::BONUS_GAME);
    if (!self) co_return;
    co_await TryToShowBonusGame(*presented);
}

}  // namespace game
