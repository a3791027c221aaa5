// Rozoz27's round presentation: report the free spins left; in the paid round roll the counter back to
// 1; stop the reels onto the round's screen (the special-symbol draw effects only in the paid round);
// take the displayed symbols from the reels; in free spins fly the free-spin symbols to the free-spin
// count, which shows the new total when they land; light up the wilds that raised the multiplier and
// roll the counter to it; then the line hits and the free-spin scatters. The paid round that won free
// spins hands the reels the free-spin draw, the last free spin that won none the base draw again. A
// scene component; main thread.
#pragma once

#include "slots/machines/Rozoz27/ui/Rozoz27MultiplierScreen.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class Rozoz27RoundResult;

class Rozoz27SlotUI : public BaseSlotUI {
public:
    static constexpr double PauseWithoutHits = 0.1;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Ref<Rozoz27MultiplierScreen> multiplierScreen;
    platform::Ref<platform::RectTransform> freeSpinsCountTextTransform;
    float bonusGameFreeSpinsUpdateAnimationDuration = 1.5f;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine ShowMultiplierUpdate(std::int32_t multiplier, std::int64_t freeSpins);
    platform::Routine FlyFreeSpinSymbols(std::int64_t total);
    std::int32_t CapFor(std::int64_t freeSpins) const;
};

}  // namespace game
