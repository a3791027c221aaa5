/*
 * Leaves the round to the shared plain presentation and adds this machine's reaction to hits, the
 * coin animation and the flashing frame lights.
 */
#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerSlotUI.h"

namespace game {

void ZazavedUdurerSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void ZazavedUdurerSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

platform::Routine ZazavedUdurerSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                     std::int64_t freeSpinsCount) {
    return PresentPlainRound(std::move(round), freeSpinsCount, reelsAnimationController.get(), false);
}

void ZazavedUdurerSlotUI::OnLineHit(const HitInfo& hitInfo) {
    ShowCoinsEarnedAnimation();
    SevensSlotsMachineDiodes::OnHit(diodes, hitInfo, LineHitFlashCycles, LineHitSound());
}

void ZazavedUdurerSlotUI::OnScatterHit(const HitInfo& hitInfo) {
    const auto* symbol = hitInfo.HitSymbol();
    // Only a scatter that pays coins shows the coin animation; one that awards free spins, or a
    // hit without a symbol, still reaches the lights below.
    if (symbol != nullptr && symbol->payoutType == SlotSymbol::KVPayoutType::COINS) ShowCoinsEarnedAnimation();
    SevensSlotsMachineDiodes::OnHit(diodes, hitInfo, ScatterHitFlashCycles, LineHitSound());
}

}  // namespace game
