// The test machine's UI in the plain presentation every simple machine follows: report the free spins
// left, stop the reels onto the round's draw through the stop sequence, take the displayed symbols from
// the reels, then the line hits, the coin scatters and the free-spin scatters with the free-spins
// effect. After a paid round that won free spins the reels spin with the free-spin draw, and after the
// last free spin with the base draw again. A scene component; main thread.
#pragma once

#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class TestMachineSlotUI : public BaseSlotUI {
public:
    // Set before the UI wakes; initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
};

}  // namespace game
