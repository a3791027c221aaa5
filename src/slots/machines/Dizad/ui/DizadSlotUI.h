// Dizad's round presentation: report the free spins left, show the multiplier badge with the round's
// multiplier when it is above 1 (swiping to a new value), stop the reels onto the round's screen,
// take the displayed symbols from the reels, then the line hits and the free-spin scatters with the
// free-spins effect. The paid round that won free spins hands the reels the free-spin draw; the last
// free spin that won no more hands them the base draw again and hides the badge. Every presented win
// also punches the badge. A scene component; main thread.
#pragma once

#include "slots/machines/Dizad/ui/DizadFreeSpinsMultiplier.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class DizadSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<DizadFreeSpinsMultiplier> freeSpinsMultiplier;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
    void ShowCoinsEarnedAnimation() override;
};

}  // namespace game
