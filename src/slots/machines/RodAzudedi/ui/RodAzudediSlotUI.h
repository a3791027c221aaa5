// RodAzudedi's round presentation: report the free spins left, stop the reels on the round's screen,
// take the displayed symbols, show the line hits and the coin scatters (the jackpot symbol among
// them), the jackpot effect for a jackpot round, and the free-spin scatters with the free-spins
// effect. With a card game: hide the machine and the board, play the cards over the drawn values with
// the round's (already multiplied) free spins as the prize until the view has closed, show the machine
// again and bring up the × 2 badge. After the paid round or the last free spin without a card game the
// badge goes down. Every presented line hit punches the badge. A scene component; main thread.
#pragma once

#include "platform/engine/Template.h"
#include "slots/machines/RodAzudedi/RodAzudediRoundResult.h"
#include "slots/presentation/cardflip/CardFlipBonusGameUi.h"
#include "slots/presentation/effects/KVSlotMultiplierIndicator.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RodAzudediSlotUI : public BaseSlotUI {
public:
    static constexpr std::int32_t FreeSpinsMultiplier = 2;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<CardFlipBonusGameUi> bonusGameUi;
    platform::Template<KvSlotEffect> jackpotEffect;
    platform::Ref<KVSlotMultiplierIndicator> multiplierIndicator;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;

    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    platform::Routine ShowJackpotEffect();

protected:
    void Awake() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
};

}  // namespace game
