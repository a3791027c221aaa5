#include "slots/machines/TestMachine/TestMachineSlotUI.h"

#include "slots/machines/TestMachine/TestMachineController.h"

namespace game {

void TestMachineSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void TestMachineSlotUI::UpdateVisibleSymbols() {
    DisplayedSymbols.clear();
    for (const auto& reel : Reels()) DisplayedSymbols.push_back(reel ? reel->VisibleSymbolViews() : std::vector<platform::Ref<KVSlotSymbolView>>{});
}

platform::Routine TestMachineSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                   std::int64_t freeSpinsCount) {
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);

    auto* controller = dynamic_cast<TestMachineController*>(SlotController());
    if (controller == nullptr || controller->BonusGameSymbolsProvider() == nullptr) co_return;
    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    if (freeSpinsCount == 0 && wonFreeSpins) OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
    if (freeSpinsCount == 1 && !wonFreeSpins) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
}

}  // namespace game
