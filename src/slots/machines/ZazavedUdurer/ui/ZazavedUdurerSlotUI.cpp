#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerSlotUI.h"

#include "foundation/sound/SoundsExtensions.h"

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
    if (diodes)
        diodes->OnHit(hitInfo, LineHitFlashCycles, LineHitSound());
    else
        SoundsExtensions::PlaySound(LineHitSound());
}

void ZazavedUdurerSlotUI::OnScatterHit(const HitInfo& hitInfo) {
    const auto* symbol = hitInfo.HitSymbol();
    if (symbol != nullptr && symbol->payoutType == SlotSymbol::KVPayoutType::COINS) ShowCoinsEarnedAnimation();
    if (diodes)
        diodes->OnHit(hitInfo, ScatterHitFlashCycles, LineHitSound());
    else
        SoundsExtensions::PlaySound(LineHitSound());
}

}  // namespace game
