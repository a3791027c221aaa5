#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSlotUI.h"

#include <algorithm>

#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"

namespace game {

void ZuDeruvuzaDareziSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void ZuDeruvuzaDareziSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

platform::Routine ZuDeruvuzaDareziSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                        std::int64_t freeSpinsCount) {
    const auto* controller = dynamic_cast<ZuDeruvuzaDareziSlotController*>(SlotController());
    const auto* presented = dynamic_cast<const ZuDeruvuzaDareziRoundResult*>(round.get());
    if (controller == nullptr || presented == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), false);
        co_return;
    }
    currentlyDisplayedFreeSpinsCount = freeSpinsCount - 1;
    NotifyFreeSpinsCountUpdated(currentlyDisplayedFreeSpinsCount);

    const bool freeSpin = freeSpinsCount > 0;
    if (freeSpin && presented->GnomeSymbolHasMaxSizeOnRoundStart) {
        if (reelsAnimationController) reelsAnimationController->SkipReelsAnimation(presented->FirstDraw);
        co_await platform::WaitSeconds{FullSizeStopWait};
    } else if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
    }
    UpdateVisibleSymbols();
    co_await ShowLineHits(presented->LineHitResults);
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);

    if (presented->IsBonusGameHit) {
        OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
        currentlyDisplayedFreeSpinsCount = std::max<std::int64_t>(0, currentlyDisplayedFreeSpinsCount) +
                                           controller->Configuration().FreeSpinsCountForBonusGameHit();
        NotifyFreeSpinsCountUpdated(currentlyDisplayedFreeSpinsCount);
    }
    if (freeSpin || presented->IsBonusGameHit)
        for (const auto& step : presented->WildsCollections)
            if (step.AdditionalFreeSpins != 0) {
                currentlyDisplayedFreeSpinsCount += step.AdditionalFreeSpins;
                NotifyFreeSpinsCountUpdated(currentlyDisplayedFreeSpinsCount);
            }
    if (freeSpinsCount == 1 && presented->WonFreeSpins() == 0)
        OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
}

}  // namespace game
