#include "slots/machines/DeveverEdezur/ui/DeveverEdezurSlotUI.h"

#include "foundation/sound/SoundsExtensions.h"
#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"

namespace game {

void DeveverEdezurSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void DeveverEdezurSlotUI::UpdateVisibleSymbols() {
    DisplayedSymbols.clear();
    for (const auto& reel : Reels())
        DisplayedSymbols.push_back(reel ? reel->VisibleSymbolViews() : std::vector<platform::Ref<KVSlotSymbolView>>{});
}

platform::Routine DeveverEdezurSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                     std::int64_t freeSpinsCount) {
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);

    auto* controller = dynamic_cast<DeveverEdezuRlotController*>(SlotController());
    if (controller == nullptr) co_return;
    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    if (freeSpinsCount == 0 && wonFreeSpins) OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
    if (freeSpinsCount == 1 && !wonFreeSpins) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
}

void DeveverEdezurSlotUI::OnLineHit(const HitInfo& hitInfo) {
    ShowCoinsEarnedAnimation();
    if (diodes)
        diodes->OnHit(hitInfo, LineHitFlashCycles, LineHitSound());
    else
        SoundsExtensions::PlaySound(LineHitSound());
}

void DeveverEdezurSlotUI::OnScatterHit(const HitInfo& hitInfo) {
    const auto* symbol = hitInfo.HitSymbol();
    const auto payout = symbol != nullptr ? symbol->payoutType : SlotSymbol::KVPayoutType::COINS;
    if (payout == SlotSymbol::KVPayoutType::FREE_SPINS) {
        SoundsExtensions::PlaySound(LineHitSound());
        return;
    }
    if (payout == SlotSymbol::KVPayoutType::COINS) ShowCoinsEarnedAnimation();
    if (diodes)
        diodes->OnHit(hitInfo, ScatterHitFlashCycles, LineHitSound());
    else
        SoundsExtensions::PlaySound(LineHitSound());
}

}  // namespace game
