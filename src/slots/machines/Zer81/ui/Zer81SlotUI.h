// Zer81's round presentation: report the free spins left, stop the reels onto the round's screen,
// take the displayed symbols from the reels, present the ways hits (the wilds of each hit showing its
// multiplier), then the free-spin scatters with the free-spins effect; scatters pay no coins here, so
// no coin scatter is presented. A scene component; main thread.
#pragma once

#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class Zer81SlotUI : public BaseSlotUI {
public:
    // Editor value, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
};

}  // namespace game
