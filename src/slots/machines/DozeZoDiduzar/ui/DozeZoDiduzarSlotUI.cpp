/*
 * Plays a finished round as one coroutine, where each co_await holds back the next step until the
 * current animation is over. It reads the result and changes nothing in it. Steps whose scene
 * reference is missing are skipped. Two things outlast a round: the symbols provider given to the
 * reels and the opacity of the multiplier text. A bonus round sets both, and the end of the free
 * spins undoes them.
 */
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarSlotUI.h"

#include <string>

#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSlotController.h"

namespace game {

void DozeZoDiduzarSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void DozeZoDiduzarSlotUI::Start() {
    BaseSlotUI::Start();
    if (auto group = MultiplierGroup()) group->SetAlpha(0);
}

// Adds the group on first use, so a call may change the object although the method is const. It is
// empty just when there is no text.
platform::Ref<platform::CanvasGroup> DozeZoDiduzarSlotUI::MultiplierGroup() const {
    if (!multiplierValueText) return {};
    auto group = multiplierValueText->GetComponent<platform::CanvasGroup>();
    return group ? group : multiplierValueText->gameObject().AddComponent<platform::CanvasGroup>();
}

platform::Routine DozeZoDiduzarSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                      std::int64_t freeSpinsCount) {
    const auto* presented = dynamic_cast<const DozeZoDiduzarRoundResult*>(round.get());
    const auto* controller = dynamic_cast<const DozeZoDiduzarSlotController*>(SlotController());
    // A result of another type ends the presentation before anything is reported or moved.
    if (presented == nullptr) co_return;
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
    UpdateVisibleSymbols();
    co_await ShowLineHits(presented->LineHitResults);
    co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::CUSTOM);
    if (presented->HasBonusGameResult()) {
        LockAcceleration();
        // The weights are swapped after this round's reels have stopped, so they serve the free
        // spins that follow.
        if (controller) OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
        co_await ShowBonusGameEffect(bonusGameHitEffect);
        if (bonusGameTransition) co_await platform::WaitForTween(bonusGameTransition->ToBonusGameTransition());
        if (multiplierValueText) {
            // The text is set while still transparent, so the old value never shows.
            // MultiplierGroup() cannot be empty here, since the text exists.
            multiplierValueText->SetText("X" + std::to_string(presented->CoinsMultiplier));
            MultiplierGroup()->SetAlpha(1);
        }
        if (bonusGameUI) bonusGameUI->gameObject().SetActive(true);
        // Both results are dereferenced unchecked; HasBonusGameResult() above is the guard for
        // that.
        if (bonusGameUI)
            co_await bonusGameUI->ShowBonusGameResult(*presented->BonusGameAdditionalFreeSpinsResult(),
                                                      *presented->BonusGameCoinsMultiplierResult());
        NotifyFreeSpinsCountUpdated(presented->AdditionalFreeSpins);
        if (bonusGameUI) bonusGameUI->gameObject().SetActive(false);
        if (bonusGameTransition) co_await platform::WaitForTween(bonusGameTransition->ToNormalGameTransition());
    }
    // A count of 1 is the last free spin. If it wins 5 more, the chain goes on, so the weights and
    // the multiplier must stay.
    if (freeSpinsCount == 1 && presented->WonFreeSpins() == 0) {
        if (controller) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        // Not awaited: the routine ends while the text is still fading.
        if (auto group = MultiplierGroup()) platform::FadeTo(*group, 0, 0.5).SetTarget(*group);
    }
}

}  // namespace game
