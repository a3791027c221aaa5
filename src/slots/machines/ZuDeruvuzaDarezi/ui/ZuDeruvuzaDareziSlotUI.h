// ZuDeruvuzaDarezi's round presentation: report the free spins left, stop the reels onto the round's
// screen (the gnome's square written in during the free spins; at full size the reels skip straight
// to it), take the displayed symbols, present the line hits, then the bonus game: a bonus game hit
// hands the reels the free-spin draw and adds its free spins to the board, every reached stage adds
// its own, and the last free spin hands the reels the base draw back. A scene component; main thread.
#pragma once

#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class ZuDeruvuzaDareziSlotUI : public BaseSlotUI {
public:
    // Pause after a full-size round's reels skip onto its screen.
    static constexpr float FullSizeStopWait = 0.5f;

    // Editor value, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();
    // The free-spin count the board shows.
    std::int64_t CurrentlyDisplayedFreeSpinsCount() const { return currentlyDisplayedFreeSpinsCount; }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    std::int64_t currentlyDisplayedFreeSpinsCount = 0;
};

}  // namespace game
