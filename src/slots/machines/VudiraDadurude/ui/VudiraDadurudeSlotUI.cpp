/*
 * Plays a round result as a chain of coroutines that suspend at every animation and go on only
 * while the component is still alive. The round's first draw is stored before the reels move,
 * because the stop callbacks subscribed in Awake read it to count the jackpot symbols of the reel
 * that stopped. The progress display, the reel controller, the screen transition and the gift
 * screen are optional, and the step of a missing one is skipped.
 */
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeSlotUI.h"

#include "platform/tween/WaitForTween.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"

namespace game {

using platform::Routine;

void VudiraDadurudeSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    if (jackpotProgress && configuration) {
        jackpotProgress->SetMaxProgress(configuration->RequiredNumberOfJackpotSymbolsToWinJackpot());
        jackpotProgress->Validate(configuration->RequiredNumberOfJackpotSymbolsToWinJackpot());
        jackpotProgress->SetProgress(0, false);
    }
    // Each callback captures a bare this, so the subscriptions are kept and disposed in OnDestroy;
    // a reel stopping later would otherwise call into a destroyed component.
    for (const auto& reel : Reels())
        _reelSubscriptions.push_back(
            reel->OnReelAnimationCompletedObservable().Subscribe([this](std::int32_t index) { OnReelStopped(index); }));
}

void VudiraDadurudeSlotUI::OnDestroy() {
    for (auto& subscription : _reelSubscriptions) subscription.Dispose();
    _reelSubscriptions.clear();
    BaseSlotUI::OnDestroy();
}

void VudiraDadurudeSlotUI::OnReelStopped(std::int32_t reelIndex) {
    if (!jackpotProgress || !configuration || configuration->JackpotSymbol() == nullptr) return;
    // The grid is empty until the first round is presented, so a stop reported before then, or for
    // an index outside the grid, adds nothing.
    if (reelIndex < 0 || static_cast<std::size_t>(reelIndex) >= _drawnSymbols.size()) return;
    const auto& name = configuration->JackpotSymbol()->symbolName;
    std::int32_t count = 0;
    // Symbols are matched by name, and the empty test comes first because Symbol() is
    // dereferenced. With the progress at 2, a reel holding two jackpot symbols moves it to 4.
    for (const auto& cell : _drawnSymbols[static_cast<std::size_t>(reelIndex)])
        count += !cell.IsEmpty() && cell.Symbol()->symbolName == name ? 1 : 0;
    if (count < 1) return;
    // Seconds per progress step: a start delay of 0.3 gives 0.25, and 0.1 is used when there is no
    // controller.
    const float step = reelsAnimationController ? reelsAnimationController->ReelAnimationStartDelay() - 0.05f : 0.1f;
    jackpotProgress->SetProgress(jackpotProgress->CurrentProgress() + count, true, step);
}

Routine VudiraDadurudeSlotUI::ShowEffect(const platform::Template<KvSlotEffect>& effect) {
    return ShowEffectUntilGone(effect, EffectsContainer());
}

Routine VudiraDadurudeSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                             std::int64_t freeSpinsCount) {
    const auto self = RefAs<VudiraDadurudeSlotUI>();
    const auto* presented = dynamic_cast<const VudiraDadurudeRoundResult*>(round.get());
    // A result of another kind ends the presentation here, before the free spins are reported or
    // any reel moves.
    if (presented == nullptr) co_return;
    _drawnSymbols = round->FirstDraw;
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (jackpotProgress && jackpotProgress->CurrentProgress() > 0) {
        // The count is read before the reset because it sets the wait: 4 steps of 0.1 seconds wait
        // 0.4 seconds, so the new symbols start from an emptied display.
        const auto steps = jackpotProgress->CurrentProgress();
        jackpotProgress->SetProgress(0, true, jackpotProgressDecrementAnimationDuration);
        co_await platform::WaitSeconds{steps * jackpotProgressDecrementAnimationDuration};
        if (!self) co_return;
    }
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
        // The owner can be destroyed during any wait, so self is tested after it and before a
        // member is touched again.
        if (!self) co_return;
    }
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
    if (!self) co_return;
    if (presented->IsJackpotHitInNormalGame) {
        LockAcceleration();
        co_await ShowEffect(jackpotHitEffect);
        if (!self) co_return;
        CanChangeTimeScale = true;
    }
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::BONUS_GAME);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    if (!self) co_return;
    // The coroutine holds the round by value, which keeps it alive while this pointer is in use.
    if (const auto* bonus = presented->BonusGameResult()) co_await StartBonusGame(*bonus, round->Bet());
}

Routine VudiraDadurudeSlotUI::StartBonusGame(const VudiraDadurudeRoundResult::BonusGameResults& bonusGameResults,
                                             std::int64_t bet) {
    const auto self = RefAs<VudiraDadurudeSlotUI>();
    // The rounds are copied: the result may be handed out again while the screen plays.
    auto rounds = bonusGameResults.BonusGameRounds;
    LockAcceleration();
    co_await ShowEffect(bonusGameHitEffect);
    if (!self) co_return;
    if (defaultScreenTransition) {
        auto hidden = platform::WaitForTween(defaultScreenTransition->Hide());
        co_await hidden;
        if (!self) co_return;
    }
    // The gift screen plays between Hide and Show, and it still plays when there is no transition.
    if (bonusGameUi) {
        co_await bonusGameUi->StartBonusGame(std::move(rounds), bet);
        if (!self) co_return;
    }
    if (defaultScreenTransition) {
        auto shown = platform::WaitForTween(defaultScreenTransition->Show());
        co_await shown;
    }
}

}  // namespace game
