// The stop sequence of cascade machines: there is no scrolling stop; a round is shown as groups of
// cascade actions (Part of the cascade round a FallingSymbolsSession computed), one group at a time on
// every falling reel. The reels with actions in a group start one reelAnimationStartDelay after
// another, in reel order (reels without actions add no stagger), and the group's routine ends when the
// last of their animations does. A scene component; main thread; game time.
#pragma once

#include <optional>
#include <vector>

#include "platform/tween/Ease.h"
#include "slots/engine/cascade/FallingSymbolsActionGroup.h"
#include "slots/presentation/reels/FallingSymbolsReel.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"

namespace game {

class FallingSymbolsReelAnimationController : public BaseReelsAnimationController {
public:
    // Editor values.
    platform::Ease animationEase = platform::Ease::InCubic;
    float intervalBetweenFallingSymbols = 0.1f;

    // Takes every reel of the UI as a falling reel and gives each the timings. Throws
    // std::invalid_argument for a reel of another kind.
    void Initialize(BaseSlotUI& slotUI) override;
    // Refused: cascade machines play action groups.
    platform::Routine ShowReelsAnimation(SlotGrid drawnSymbols, std::optional<SlotGrid> drawnSymbolsWithStickyApplied) override;
    void SkipReelsAnimation(const SlotGrid& drawnSymbols) override;

    // Starts the group on the reels at once; the routine ends when the group is over: its time has
    // passed and every reel is at rest, so the windows then hold what the group left.
    platform::Routine ShowActionGroupAnimation(const FallingSymbolsActionGroup& actionGroup);
    // The same without the wait: the time from now at which the group is over.
    double StartActionGroup(const FallingSymbolsActionGroup& actionGroup);

    const std::vector<platform::Ref<FallingSymbolsReel>>& FallingSymbolsReels() const { return _fallingSymbolsReels; }

private:
    std::vector<platform::Ref<FallingSymbolsReel>> _fallingSymbolsReels;
};

}  // namespace game
