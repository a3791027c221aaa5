// One RaduvOzud round: the cascade round with every pass's line hits joined as the round's line hits,
// the free-spins and coin scatters of the grid the round ended on, and, in free spins, the extra
// wilds' cells in placement order and the first evaluation's hits (for the presentation only: they
// are the first pass's hits and are not paid again). Coins and free spins are the common ones.
#pragma once

#include <vector>

#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"

namespace game {

class RaduvOzudRoundResult final : public FallingSymbolsSlotRoundResult {
public:
    void ResetForReuse(std::int64_t bet) {
        FallingSymbolsSlotRoundResult::ResetForReuse(bet);
        RecycleHits(FreeSpinsLineHitsRoundResult, _spareFreeSpinsLineHits);
        AdditionalWildsPositionsRoundResult.clear();
    }

    HitSink<KVSlotLinesHitResult> FreeSpinsLineHitSink() {
        return HitSink<KVSlotLinesHitResult>(FreeSpinsLineHitsRoundResult, &_spareFreeSpinsLineHits);
    }

    std::vector<KVSlotLinesHitResult> FreeSpinsLineHitsRoundResult;
    std::vector<SlotPosition> AdditionalWildsPositionsRoundResult;

private:
    std::vector<KVSlotLinesHitResult> _spareFreeSpinsLineHits;
};

}  // namespace game
