// RovovAvivarud's round presentation: report the free spins left, stop the reels onto the round's
// screen, take the displayed symbols from the reels; a symbol wall shows the ×2 badge; then the line
// hits and the free-spin scatters; free spins the round added without a free-spin scatter hit fly one
// by one from their symbols to the spin button, each raising the shown count by one as it lands; the
// badge is hidden (nothing when hidden) and every reel takes a fresh strip from its draw. The paid
// round that won free spins hands the reels the free-spin draw, the last free spin that won none the
// base draw again. Presented line hits also punch the badge while it shows. A scene component; main
// thread.
#pragma once

#include <cstdint>

#include "platform/engine/Template.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudReelsMask.h"
#include "slots/presentation/effects/KVSlotMultiplierIndicator.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RovovAvivarudSlotUI : public BaseSlotUI {
public:
    static constexpr std::int32_t WallMultiplier = 2;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI on its first
    // frame.
    float flyingFreeSpinsAnimDuration = 1.0f;
    float flyingFreeSpinAnimDelay = 0.15f;
    platform::Ref<platform::RectTransform> spinButtonTransform;
    platform::Template<platform::ParticleSystem> flyingFreeSpinParticles;
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<KVSlotMultiplierIndicator> multiplierIndicator;
    platform::Ref<RovovAvivarudReelsMask> reelsMask;

    // The visible free-spin symbols of the first two reels lifted into the line presenter's focused
    // layer for the duration, then put back.
    platform::Routine FocusOnFreeSpinSymbols(float duration);

protected:
    void Start() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
    void OnLineHit(const HitInfo& hitInfo) override;

private:
    platform::Routine FlyFreeSpins(std::int64_t freeSpins);
};

}  // namespace game
