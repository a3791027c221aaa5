/*
 * Plays one finished round back on screen as a chain of coroutines, with each step waiting for the
 * one before. A step can outlast the scene, so the routines take a reference to their own object
 * first and test it after a wait before they touch a member again. The round itself is only read:
 * its numbers were settled before the presentation began.
 */
#include "slots/machines/RodAzudedi/ui/RodAzudediSlotUI.h"

#include "platform/tween/WaitForTween.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"

namespace game {

void RodAzudediSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void RodAzudediSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    if (multiplierIndicator) multiplierIndicator->OnLineHit();
}

platform::Routine RodAzudediSlotUI::ShowJackpotEffect() {
    const auto self = RefAs<RodAzudediSlotUI>();
    LockAcceleration();
    co_await ShowEffectUntilGone(jackpotEffect, EffectsContainer());
    // Skipped when the UI went away during the effect, since the flag is a member.
    if (self) CanChangeTimeScale = true;
}

platform::Routine RodAzudediSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                  std::int64_t freeSpinsCount) {
    const auto self = RefAs<RodAzudediSlotUI>();
    // Borrowed from the by-value round parameter, which keeps the result alive across the waits
    // below. A null round or one of another type presents nothing.
    const auto* presented = dynamic_cast<const RodAzudediRoundResult*>(round.get());
    if (presented == nullptr) co_return;
    co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), false);
    if (!self) co_return;
    if (presented->IsJackpot) co_await ShowJackpotEffect();
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    if (!self) co_return;
    if (const auto* game = presented->BonusGameResults()) {
        if (defaultScreenTransition) {
            auto hidden = platform::WaitForTween(defaultScreenTransition->Hide());
            co_await hidden;
        }
        if (!self) co_return;
        if (bonusGameUi) {
            bonusGameUi->StartBonusGame(game->DrawnMultiplierValues, presented->WonFreeSpins());
            // The predicate holds its own reference to the view, so polling never goes through
            // this UI, and a view that is destroyed ends the wait just like one that closed.
            auto closed = platform::WaitUntil{[view = bonusGameUi] { return !view || !view->IsShowing(); }};
            co_await closed;
            if (!self) co_return;
        }
        if (defaultScreenTransition) {
            auto shown = platform::WaitForTween(defaultScreenTransition->Show());
            co_await shown;
        }
        if (!self) co_return;
        if (multiplierIndicator) co_await multiplierIndicator->Show(FreeSpinsMultiplier);
    } else if (freeSpinsCount - 1 <= 0 && multiplierIndicator) {
        // A count of 0 or 1 gets here and drops the badge; with 2, another free spin follows and
        // it stays up.
        co_await multiplierIndicator->Hide();
    }
}

}  // namespace game
