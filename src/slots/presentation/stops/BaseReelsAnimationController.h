// Base of the reel-stop sequences: turns one round's draw into the order and timing in which the reels
// come to rest. A machine's UI initialises its controller with itself when the machine is created and,
// in its round presentation, waits for ShowReelsAnimation onto the round's draw. Timings are game
// seconds, so the fast speed halves them. A scene component; main thread.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/presentation/reels/BaseReel.h"

namespace game {

class BaseSlotUI;

class BaseReelsAnimationController : public platform::Component {
public:
    // Editor values: the spin time of each reel once its stop starts, and the stagger between reels.
    float reelAnimationDuration = 0.6f;
    float reelAnimationStartDelay = 0.15f;

    float ReelAnimationStartDelay() const { return reelAnimationStartDelay; }

    platform::Ref<BaseSlotUI> SlotUI;
    // The UI's reels, in reel order; empty before Initialize.
    const std::vector<platform::Ref<BaseReel>>& Reels() const;

    virtual void Initialize(BaseSlotUI& slotUI);
    // Ends when the sequence is over. drawnSymbols: one list of instances per reel, top to bottom;
    // drawnSymbolsWithStickyApplied: the same grid with the machine's sticky symbols put in, or none.
    virtual platform::Routine ShowReelsAnimation(SlotGrid drawnSymbols,
                                                 std::optional<SlotGrid> drawnSymbolsWithStickyApplied) = 0;
    // Every reel shows its drawn symbols at once.
    virtual void SkipReelsAnimation(const SlotGrid& drawnSymbols) = 0;
};

}  // namespace game
