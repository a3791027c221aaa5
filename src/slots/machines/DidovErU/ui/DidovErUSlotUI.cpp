/*
 * Plays one round on screen as a single coroutine, each stage awaited before the next begins:
 * reels, hits, then the bonus game if there was one. The reel animation and the bonus screen are
 * optional, and a missing one is skipped.
 */
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"

#include "slots/machines/DidovErU/DidovErURoundResult.h"

namespace game {

void DidovErUSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

platform::Routine ShowEffectUntilGone(const platform::Template<KvSlotEffect>& effect,
                                      platform::Ref<platform::RectTransform> container) {
    if (!effect || !container) co_return;
    auto shown = effect.Instantiate(container->gameObject().ref());
    // Awaited as a named object: a temporary's captures would not outlive the suspension.
    auto gone = platform::WaitUntil{[shown] { return !shown; }};
    co_await gone;
}

platform::Routine DidovErUSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                 std::int64_t freeSpinsCount) {
    // A result of another kind shows nothing at all. The round is held by value, so this pointer
    // and the bonus game stay valid across the awaits.
    const auto* presented = dynamic_cast<const DidovErURoundResult*>(round.get());
    if (presented == nullptr) co_return;
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
    UpdateVisibleSymbols();
    co_await ShowLineHits(presented->LineHitResults);
    co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::CUSTOM);
    const auto* game = presented->BonusGameResult();
    if (game == nullptr) co_return;
    ++_bonusGames;
    LockAcceleration();
    co_await ShowBonusGameEffect(bonusGameEffect);
    if (bonusGameUI) co_await bonusGameUI->ShowBonusGameResult(*game);
}

}  // namespace game
