// Dizad's round: one screen drawn with the base weights in the paid round and the free-spin weights in
// free spins, its pay-line and scatter hits, and the chain's multiplier: every round whose free-spin
// count rose above the previous round's (a retrigger) adds 1 to it, the first free round making it 1;
// rounds pay × the multiplier, at most 9. The chain's last round without a retrigger, or a paid round
// without a free-spin hit, clears it, and every paid spin starts without one. The view needs
// FreeSpinsSymbolsProvider to spin its reels with the free-spin weights. Main thread (or one simulator
// worker).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/Dizad/DizadConfiguration.h"
#include "slots/machines/Dizad/DizadRoundResult.h"

namespace game {

class DizadSlotController : public KVSlotController {
public:
    static constexpr std::int32_t MaxMultiplier = 9;

    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the checker.
    DizadSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider);

    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return freeSpinsSymbolsProvider; }
    // None when the machine was given another kind of configuration (nothing in the round needs it).
    const DizadConfiguration* Configuration() const { return _configuration; }
    // The running chain's multiplier (it counts past 9); none outside a chain.
    const std::optional<std::int32_t>& CoinsMultiplier() const { return _coinsMultiplier; }

protected:
    void Initialize() override;
    // A paid spin never inherits a chain: one the 5001-round cap cut short left its multiplier behind.
    void ResetPersistentEffects() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* freeSpinsSymbolsProvider;
    const DizadConfiguration* _configuration = nullptr;
    std::optional<std::int32_t> _coinsMultiplier;
    std::int64_t _lastFreeSpinsCount = 0;
    RoundResultPool<DizadRoundResult> _rounds;
};

}  // namespace game
