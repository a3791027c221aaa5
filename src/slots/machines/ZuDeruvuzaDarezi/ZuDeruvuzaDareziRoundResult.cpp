/*
 * Clears a pooled round before it is used again and totals the free spins it won.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziRoundResult.h"

namespace game {

void ZuDeruvuzaDareziRoundResult::ResetForReuse(std::int64_t bet) {
    BaseSlotRoundResult::ResetForReuse(bet);
    HasSymbolsToDisplayDuringBonusGame = false;
    AdditionalFreeSpinsForBonusGameHit = 0;
    IsBonusGameHit = false;
    CurrentGnomeSymbolSize = 0;
    GrowingGnomeSymbolStartPos.reset();
    // Clearing keeps the vectors' capacity, so a reused round can refill them without allocating
    // again.
    WildsCollections.clear();
    WildPositionsInBonusGameRound.clear();
    GnomeSymbolHasMaxSizeOnRoundStart = false;
}

// A hit worth 5 with steps worth 3 and 0 gives 8.
std::int64_t ZuDeruvuzaDareziRoundResult::WonFreeSpins() const {
    std::int64_t spins = AdditionalFreeSpinsForBonusGameHit;
    for (const auto& step : WildsCollections) spins += step.AdditionalFreeSpins;
    return spins;
}

}  // namespace game
