// Duduzuv's round presentation: report the free spins left, stop the reels on the round's screen,
// take the displayed symbols, show the line hits and the free-spin scatters with the free-spins
// effect; when the round drew a bonus game, lock the time acceleration, play the bonus animation to
// its end and bring up the badge with the drawn multiplier. After the paid round or the last free
// spin, when it drew no bonus game, the badge fades out once the last hit's punch has ended. Every
// presented line hit punches the badge. A scene component; main thread.
#pragma once

#include "slots/machines/Duduzuv/PiratesRoundResult.h"
#include "slots/machines/Duduzuv/ui/PiratesBonusGameUi.h"
#include "slots/machines/Duduzuv/ui/PiratesFreeSpinsMultiplierEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class PiratesSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<PiratesBonusGameUi> bonusGame;
    platform::Ref<PiratesFreeSpinsMultiplierEffect> freeSpinsMultiplierEffect;

    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    platform::Routine TryToShowBonusGame(const PiratesRoundResult& round);

protected:
    void Awake() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
};

}  // namespace game
