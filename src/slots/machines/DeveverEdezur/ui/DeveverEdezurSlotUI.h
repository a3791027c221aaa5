// DeveverEdezur's round presentation: report the free spins left, stop the reels onto the round's
// screen, take the displayed symbols from the reels, then the line hits, the coin scatters and the
// free-spin scatters with the free-spins effect. The paid round that won free spins hands the reels
// the free-spin draw, and the last free spin that won no more hands them the base draw again. Line
// hits play the coin particles and flash the frame lights twice for a premium symbol; coin scatters
// flash them three times; free-spin scatters only play the line-hit sound. A scene component; main
// thread.
#pragma once

#include "slots/machines/Sevens/SevensSlotsMachineDiodes.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class DeveverEdezurSlotUI : public BaseSlotUI {
public:
    static constexpr std::int32_t LineHitFlashCycles = 2;
    static constexpr std::int32_t ScatterHitFlashCycles = 3;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<SevensSlotsMachineDiodes> diodes;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
    void OnLineHit(const HitInfo& hitInfo) override;
    void OnScatterHit(const HitInfo& hitInfo) override;
};

}  // namespace game
