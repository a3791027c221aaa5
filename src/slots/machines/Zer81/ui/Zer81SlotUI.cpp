/*
 * Plays a round on screen as a coroutine in which each co_await finishes before the next step, so
 * hits are presented on stopped reels.
 */
#include "slots/machines/Zer81/ui/Zer81SlotUI.h"

namespace game {

void Zer81SlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void Zer81SlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

platform::Routine Zer81SlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                             std::int64_t freeSpinsCount) {
    // Reported one lower than the count passed in: 10 is reported as 9.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    // The stop changes which views are visible, so they are taken again before the hits are shown.
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
}

}  // namespace game
