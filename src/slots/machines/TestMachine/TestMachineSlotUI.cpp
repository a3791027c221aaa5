/*
 * Ties the stop sequence to the UI on waking, then presents each round in the common plain way and
 * afterwards picks the symbols the reels spin with.
 */
#include "slots/machines/TestMachine/TestMachineSlotUI.h"

#include "slots/machines/TestMachine/TestMachineController.h"

namespace game {

void TestMachineSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void TestMachineSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

platform::Routine TestMachineSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                   std::int64_t freeSpinsCount) {
    // The reference stays valid across the wait because the coroutine holds the round's shared
    // pointer as its own parameter.
    const auto& presented = *round;
    co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
    // The switch follows the whole presentation, so the reels keep their draw while the round is
    // shown. It needs this machine's controller type for the two providers and is skipped for any
    // other.
    if (auto* controller = dynamic_cast<TestMachineController*>(SlotController()))
        SwitchReelsForFreeSpins(presented, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
}

}  // namespace game
