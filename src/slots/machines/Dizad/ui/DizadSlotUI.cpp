/*
 * Presents a round as one coroutine whose steps are awaited in turn, so the badge's change is over
 * before the reels stop and the hits follow on the landed symbols.
 */
#include "slots/machines/Dizad/ui/DizadSlotUI.h"

#include "slots/machines/Dizad/DizadRoundResult.h"
#include "slots/machines/Dizad/DizadSlotController.h"

namespace game {

void DizadSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void DizadSlotUI::ShowCoinsEarnedAnimation() {
    BaseSlotUI::ShowCoinsEarnedAnimation();
    if (freeSpinsMultiplier) freeSpinsMultiplier->OnLineHitAnimation();
}

platform::Routine DizadSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                             std::int64_t freeSpinsCount) {
    // Tested after the awaits, since the UI may be destroyed while the routine is suspended;
    // members are not touched after that.
    const auto self = RefAs<DizadSlotUI>();
    const auto* presented = dynamic_cast<const DizadRoundResult*>(round.get());
    // On a free spin the count still includes the spin being shown: 3 reports 2 left, 1 reports 0.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (presented != nullptr && presented->RoundMultiplier > 1 && freeSpinsMultiplier)
        co_await freeSpinsMultiplier->Show(presented->RoundMultiplier);
    if (!self) co_return;
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    if (!self) co_return;
    // Must follow the stop, so the hits find the new symbols.
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    if (!self) co_return;
    if (auto* controller = dynamic_cast<DizadSlotController*>(SlotController()))
        SwitchReelsForFreeSpins(*round, freeSpinsCount, controller->FreeSpinsSymbolsProvider(), controller->SymbolsProvider());
    // A count of 1 is the last spin; if it won more, the badge stays.
    if (freeSpinsCount == 1 && round->WonFreeSpins() == 0 && freeSpinsMultiplier) co_await freeSpinsMultiplier->Hide();
}

}  // namespace game
