/*
 * Presents a finished round as one coroutine, each stage awaited before the next: reels, line
 * hits, jackpot chain, jackpot effect. The UI can be destroyed during a wait, so a reference to
 * itself is tested after each one before members are used again. The result was settled by the
 * controller; nothing here changes it.
 */
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoSlotUI.h"

#include "foundation/sound/SoundsExtensions.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoRoundResult.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

void RezudUzurOzivoSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

platform::Routine RezudUzurOzivoSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                      std::int64_t freeSpinsCount) {
    const auto self = RefAs<RezudUzurOzivoSlotUI>();
    // Points into the round, which the coroutine keeps alive through its own shared_ptr parameter.
    const auto* presented = dynamic_cast<const RezudUzurOzivoRoundResult*>(round.get());
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    if (!self) co_return;
    // Has to follow the reel stop and precede the jackpot part, which looks its views up in
    // DisplayedSymbols.
    TakeDisplayedSymbolsFromReels();
    co_await ShowLineHits(round->LineHitResults);
    if (!self || presented == nullptr || presented->JackpotLineHit() == nullptr) co_return;

    for (const auto& view : ViewsAt(DisplayedSymbols, presented->JackpotLineHit()->HitPositions)) {
        auto putBack = LiftIntoContainer(view, EffectsContainer());
        // The animations are started without being awaited, so the cells pulse together. Each one
        // receives the action that returns its view from the effects container.
        view->StartScatterSymbolHitAnimation(_jackpotScatterAnimTime, std::move(putBack));
    }
    // With the default 0.8 s this waits 1.1 s.
    co_await platform::WaitSeconds{_jackpotScatterAnimTime + PauseAfterJackpotLine};
    if (!self) co_return;
    // The controller sets at most one of the two flags, and neither when the chain lies on no
    // jackpot line.
    if (presented->IsMajorJackpot) co_await ShowJackpotEffect(majorJackpotEffect, majorJackpotSound);
    if (presented->IsMiniJackpot) co_await ShowJackpotEffect(miniJackpotEffect, miniJackpotSound);
}

platform::Routine RezudUzurOzivoSlotUI::ShowJackpotEffect(platform::Ref<RezudUzurOzivoSlotJackpotEffect> effect,
                                                          platform::AudioClipPtr sound) {
    // Played before the effect is checked, so a jackpot without an effect is still heard.
    SoundsExtensions::PlaySound(sound);
    if (!effect) co_return;
    effect->gameObject().SetActive(true);
    co_await effect->WaitForCompletion();
    // Tested again because the effect may have been destroyed during the wait.
    if (effect) effect->gameObject().SetActive(false);
}

}  // namespace game
