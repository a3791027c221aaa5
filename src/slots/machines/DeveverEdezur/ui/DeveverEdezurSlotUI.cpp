/*
 * Runs the shared round presentation with this machine's stop sequence and gives its hits their
 * coins, light flashes and sounds. The presentation coroutine is awaited to its end before the
 * reels may be handed another symbol draw, so the switch follows the round it belongs to.
 */
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurSlotUI.h"

#include "foundation/sound/SoundsExtensions.h"
#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"

namespace game {

void DeveverEdezurSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void DeveverEdezurSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

platform::Routine DeveverEdezurSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                     std::int64_t freeSpinsCount) {
    // The coroutine frame owns its copy of the round pointer, so this reference stays valid across
    // the await.
    const auto& presented = *round;
    co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
    if (auto* controller = dynamic_cast<DeveverEdezuRlotController*>(SlotController()))
        SwitchReelsForFreeSpins(presented, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
}

void DeveverEdezurSlotUI::OnLineHit(const HitInfo& hitInfo) {
    ShowCoinsEarnedAnimation();
    SevensSlotsMachineDiodes::OnHit(diodes, hitInfo, LineHitFlashCycles, LineHitSound());
}

void DeveverEdezurSlotUI::OnScatterHit(const HitInfo& hitInfo) {
    const auto* symbol = hitInfo.HitSymbol();
    // A hit without a symbol counts as a coin payout.
    const auto payout = symbol != nullptr ? symbol->payoutType : SlotSymbol::KVPayoutType::COINS;
    if (payout == SlotSymbol::KVPayoutType::FREE_SPINS) {
        SoundsExtensions::PlaySound(LineHitSound());
        return;
    }
    // Payout types other than coins and free spins flash the lights without coins.
    if (payout == SlotSymbol::KVPayoutType::COINS) ShowCoinsEarnedAnimation();
    SevensSlotsMachineDiodes::OnHit(diodes, hitInfo, ScatterHitFlashCycles, LineHitSound());
}

}  // namespace game
