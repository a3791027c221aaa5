/*
 * Plays a finished round on screen as a chain of coroutines, each awaited before the next begins.
 * RoundSimulationResultAnimation shows the base screen and its hits, then hands over to
 * PlayBonusGameSequence when the round has a bonus result. That one changes the reels' symbol
 * provider for each phase and stops the reels through StopReelsOn, which refreshes the displayed
 * symbols before the bonus screen is given them. Outcomes are read from the round, not decided
 * here.
 */
#include "slots/machines/Ruvudevuv/ui/RuvudevuvSlotUI.h"

#include "foundation/sound/SoundController.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSlotController.h"

namespace game {

using platform::Routine;

void RuvudevuvSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

// Without the machine's own configuration, or without a bonus wild in it, Init is not called and
// the bonus screen's wild name stays empty.
void RuvudevuvSlotUI::Start() {
    BaseSlotUI::Start();
    const auto* config = dynamic_cast<const RuvudevuvConfiguration*>(Configuration());
    if (bonusGameUi && config != nullptr && config->BonusGameWildSymbol() != nullptr)
        bonusGameUi->Init(config->BonusGameWildSymbol()->symbolName);
}

Routine RuvudevuvSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                       std::int64_t freeSpinsCount) {
    // Announced before the reels stop: with 5 free spins passed in, 4 is sent out while this round
    // plays.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    TakeDisplayedSymbolsFromReels();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::BONUS_GAME);
    if (round->HasBonusGameResult()) co_await PlayBonusGameSequence(round);
}

Routine RuvudevuvSlotUI::ShowEffect(const platform::Template<KvSlotEffect>& effect) {
    if (!effect) co_return;
    auto container = EffectsContainer();
    auto copy = effect.Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    // The copy's reference turns null once the effect is destroyed, and that is the only sign of
    // its end awaited here: an effect that never went away would hold up the round.
    auto gone = platform::WaitUntil{[copy] { return !copy; }};
    co_await gone;
}

Routine RuvudevuvSlotUI::ToBonusGameTransition() {
    LockAcceleration();
    co_await ShowEffect(bonusGameHitEffect);
    if (defaultScreenTransition) co_await platform::WaitForTween(defaultScreenTransition->Hide());
    if (bonusGameUi) {
        // The bonus screen is reset between Hide and Show, while the machine is faded out.
        bonusGameUi->InitBonusGame();
        co_await bonusGameUi->ToBonusGameTransition();
    }
    if (defaultScreenTransition) co_await platform::WaitForTween(defaultScreenTransition->Show());
}

Routine RuvudevuvSlotUI::StopReelsOn(SlotGrid screen) {
    SetStandardTimeScale();
    RestoreAutoSpinsTimeScale();
    RunPreResultsAnimationOnAllReels();
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(std::move(screen), std::nullopt);
    TakeDisplayedSymbolsFromReels();
}

Routine RuvudevuvSlotUI::PlayBonusGameSequence(std::shared_ptr<const BaseSlotRoundResult> round) {
    // Turns null if the UI is destroyed during a wait; the checks below then end the sequence
    // early.
    const auto self = RefAs<RuvudevuvSlotUI>();
    // The reference stays valid through the waits because the round parameter shares ownership of
    // the result. Dereferencing relies on the caller having tested HasBonusGameResult.
    const auto& game = *static_cast<const RuvudevuvRoundResult&>(*round).BonusGameResults();
    auto* controller = dynamic_cast<RuvudevuvSlotController*>(SlotController());
    co_await ToBonusGameTransition();
    if (!self) co_return;
    if (controller != nullptr) OverrideSymbolsProviderForAllReels(controller->StandardBonusGameSymbolsProvider());
    co_await platform::WaitSeconds{StripsWait};

    CanChangeTimeScale = true;
    for (const auto& respin : game.BonusRounds()) {
        if (!self) co_return;
        SlotGrid screen = controller != nullptr ? controller->GetStandardBonusGameSymbolsMatrix(respin.DrawnPremiumSymbols)
                                                : round->FirstDraw;
        co_await StopReelsOn(std::move(screen));
        if (!self) co_return;
        if (bonusGameUi) co_await bonusGameUi->UpdateUiAfterStandardBonusGameSpin(respin, DisplayedSymbols);
    }
    if (!self) co_return;

    if (controller != nullptr) OverrideSymbolsProviderForAllReels(controller->BonusGameFinalRoundsSymbolsProvider());
    LockAcceleration();
    co_await ShowEffect(bonusGameFinalRoundEffect);
    if (!self) co_return;
    CanChangeTimeScale = true;
    if (bonusGameUi) co_await bonusGameUi->StartFinalRound();

    for (const auto& spin : game.FinalRounds()) {
        if (!self) co_return;
        // Unlike a respin, a final spin carries its whole screen, so the controller is not asked
        // to fill it.
        co_await StopReelsOn(spin.DrawnSymbols);
        if (!self) co_return;
        co_await ShowLineHits(spin.LineHits);
        if (!self) co_return;
        if (bonusGameUi) co_await bonusGameUi->UpdateUiAfterFinalRoundSpin(spin);
    }
    if (!self) co_return;

    if (controller != nullptr) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
    co_await platform::WaitSeconds{StripsWait};
    if (!self) co_return;
    LockAcceleration();
    if (bonusGameUi) co_await bonusGameUi->ToStandardGameTransition();
    if (!self) co_return;
    if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
    // Counted only here, so a sequence cut short by the UI's destruction is not included.
    ++_bonusGamesPlayed;
}

}  // namespace game
