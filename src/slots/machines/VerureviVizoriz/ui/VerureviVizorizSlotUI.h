// VerureviVizoriz's round presentation. The counter ("x3") shows the multiplier that pays the round
// shown: a paid round sets it to "x1", then each wild on the screen pulses and sends its particles to
// the counter, which grows by the wild's multiplier as they arrive. In free spins each wild that
// became sticky gets an overlay above the reels that fades in, plays its sound and sends its
// particles, adding its multiplier on arrival; the round goes on once every flight has arrived. The
// line hits are presented over the overlays (a line through a sticky cell animates the overlay), then
// the free-spin scatters. The overlays leave, fading out, at the end of the last free spin (not when
// that round wins more). The paid round that won free spins hands the reels the free-spin draw, the
// last free spin the base draw back. Both line-count texts show the number of pay lines. A scene
// component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizConfiguration.h"
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizWildSymbol.h"
#include "slots/presentation/effects/KvSlotDirectionalParticles.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class VerureviVizorizRoundResult;

class VerureviVizorizSlotUI : public BaseSlotUI {
public:
    // The counter's pulse when a flight arrives: up, then back after a pause.
    static constexpr float CounterPulseScale = 1.4f;
    static constexpr float CounterPulseDuration = 0.3f;
    static constexpr float CounterPulseDelay = 0.2f;
    // The paid round's wait after the last wild has started its flight.
    static constexpr float WildCountWait = 1.4f;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<KvSlotDirectionalParticles> directionalParticles;
    // The overlays' container; its origin is the centre of the reels.
    platform::Ref<platform::RectTransform> stickyLayer;
    platform::Ref<platform::Text> linesAmountLeft;
    platform::Ref<platform::Text> linesAmountRight;
    platform::AudioClipPtr multiplierIncreaseSound;
    platform::AudioClipPtr stickyWildSound;

    std::int32_t ShownMultiplier() const { return _shownMultiplier; }
    // Flights started and not arrived yet.
    std::int32_t FlightsInProgress() const { return _flightsInProgress; }
    const std::vector<platform::Ref<VerureviVizorizWildSymbol>>& StickyWilds() const { return _stickyWilds; }

    void IncrementMultiplierView(std::int32_t amount);
    void ResetMultiplierView();
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine ShowWildCountEffect();
    void SpawnStickyWilds(const std::vector<SlotPosition>& cells, const VerureviVizorizWildSymbolConfig& kind);
    // The view's pulse and its particles to the counter; on arrival the counter grows by amount and the
    // flight counts as arrived. Returns the pulse's duration.
    float RunParticles(VerureviVizorizWildSymbol& view, std::int32_t amount);
    void OnFlightArrived(std::int32_t amount);
    platform::Routine ShowLineHitsOverStickyWilds(const std::vector<KVSlotLinesHitResult>& hits);
    void RemoveStickyWilds(bool fade);

    const VerureviVizorizConfiguration* _configuration = nullptr;
    std::int32_t _shownMultiplier = 1;
    std::int32_t _flightsInProgress = 0;
    std::vector<platform::Ref<VerureviVizorizWildSymbol>> _stickyWilds;
};

}  // namespace game
