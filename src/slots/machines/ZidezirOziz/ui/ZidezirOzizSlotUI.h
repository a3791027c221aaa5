// ZidezirOziz's round presentation: report the free spins left, stop the reels on the round's screen,
// take the displayed symbols, show the line hits and the bonus scatters; when the round drew the
// card-flip game, lock the time acceleration, play the bonus overlay until it has gone, hide the
// machine and the board, play the cards over the drawn values with the round's card prize (bet ×
// the winning multiplier) until the view has closed, and show the machine again. A scene component;
// main thread.
#pragma once

#include "platform/engine/Template.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizRoundResult.h"
#include "slots/presentation/cardflip/CardFlipBonusGameUi.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class ZidezirOzizSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<CardFlipBonusGameUi> bonusGameUi;
    platform::Template<KvSlotEffect> bonusGameEffect;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;

    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    platform::Routine TryToShowBonusGame(const ZidezirOzizRoundResult& round);

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
};

}  // namespace game
