// The standard stop sequence: the reels stop left to right, reel i starting its stop
// reelAnimationStartDelay × i after the sequence and spinning reelAnimationDuration, and once enough
// trigger symbols (free-spin scatters by default) have landed on the earlier reels, every later reel
// spins lastSpecialSymbolDrawAnimationDuration longer than the one before, under its overlay, with a
// sound. The sequence ends additionalTimeAfterReelsAnimation after the last reel rests.
//
// Worked example with the defaults, five reels and a scatter on each of reels 0 and 1: the reels rest
// at 0.6, 0.75, 3.4, 6.05 and 8.7 s, the overlays show from the previous reel's stop to their own, and
// the sequence ends at 9.1 s; without triggers the reels rest at 0.6 to 1.2 s and it ends at 1.6 s.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/Audio.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"

namespace game {

class DefaultReelsAnimationController : public BaseReelsAnimationController {
public:
    // One per reel, in reel order.
    struct SpecialSymbolDrawEffect {
        // Shown over the reel while it waits for its stop.
        platform::Ref<platform::GameObject> drawEffect;
        // This reel never gets the extra time or the overlay.
        bool skip = false;
        const platform::Ref<platform::GameObject>& DrawEffect() const { return drawEffect; }
        bool Skip() const { return skip; }
    };

    // Editor values.
    float additionalTimeAfterReelsAnimation = 0.4f;
    bool drawEffectEnabled = true;
    SlotSymbol::KVPayoutType payoutTypeTrigger = SlotSymbol::KVPayoutType::FREE_SPINS;
    // Count trigger symbols only in the row of the first one.
    bool filterBySymbolsInTheSameRow = false;
    bool filterByMatchTypeTrigger = false;
    SlotSymbol::KVMatchType matchTypeTrigger = SlotSymbol::KVMatchType::SCATTER;
    std::int32_t requiredSymbolsToTrigger = 2;
    float lastSpecialSymbolDrawAnimationDuration = 2.5f;
    std::vector<SpecialSymbolDrawEffect> specialSymbolDrawEffectOverlayObjects;
    // The overlay's sound at the normal speed and in the fast mode.
    platform::AudioClipPtr lastSpecialSymbolDrawSound;
    platform::AudioClipPtr lastSpecialSymbolX2DrawSound;

    float AdditionalTimeAfterReelsAnimation() const { return additionalTimeAfterReelsAnimation; }

    platform::Routine ShowReelsAnimation(SlotGrid drawnSymbols, std::optional<SlotGrid> drawnSymbolsWithStickyApplied) override;
    void SkipReelsAnimation(const SlotGrid& drawnSymbols) override;

    // Switching the trigger search off also hides every overlay at once.
    void ChangeDrawEffectsEnabledState(bool isEnabled);
    // Flips the trigger search, leaving the overlays as they are.
    void SwitchLastSpecialSymbolDrawEffect() { drawEffectEnabled = !drawEffectEnabled; }

    bool IsTriggerSymbol(const SlotSymbolInstance& instance) const;

protected:
    // Whether reel reelIndex waits longer, given the trigger symbols counted on the reels before it.
    bool TriggerReelDrawAnimation(std::int32_t count, std::size_t reelIndex) const;
    // Waits until the previous reel stops, then shows the reel's overlay until the reel itself stops.
    platform::Routine ShowReelOverlayEffect(std::size_t reelIndex, double startDelay, double animationDuration);

private:
    // The reel's entry; none (with an error logged) when the list is shorter than the reels.
    const SpecialSymbolDrawEffect* OverlayEntry(std::size_t reelIndex) const;
    std::int32_t CountTriggerSymbols(const std::vector<SlotSymbolInstance>& reel) const;
    // The row of the reel's first trigger symbol, or -1.
    std::int32_t FirstTriggerRow(const std::vector<SlotSymbolInstance>& reel) const;
};

}  // namespace game
