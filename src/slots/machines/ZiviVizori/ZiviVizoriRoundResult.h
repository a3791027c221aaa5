// One ZiviVizori round: the drawn screen (without the sticky wilds laid over it), the line hits of the
// screen as played and the scatter hits, and, while a bonus game runs (from the round that starts it),
// a copy of its sticky wilds after the round. A line hit wins ((payout × bet) / 100) × M, truncated
// before the multiplication, with M the sum of the multipliers of the sticky wilds on the hit's cells
// (1 without a bonus game, and when the sum is below 2). Scatters pay no coins. A product or sum that
// would not fit in 64 bits throws std::overflow_error.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"
#include "slots/machines/ZiviVizori/ZiviVizoriBonusGame.h"

namespace game {

class ZiviVizoriRoundResult final : public BaseSlotRoundResult {
public:
    using StickyWild = ZiviVizoriBonusGame::StickyWild;
    using StickyGrid = ZiviVizoriBonusGame::StickyGrid;

    ZiviVizoriRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHits,
                          std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet, const StickyGrid* stickyWilds)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHits), std::move(lineHits), bet) {
        if (stickyWilds != nullptr) SetStickyWilds(*stickyWilds);
    }
    // An empty result for the machine's RoundResultPool.
    ZiviVizoriRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasStickyWilds = false;
    }
    // Copies the bonus game's grid into this result's own storage.
    void SetStickyWilds(const StickyGrid& grid) {
        _stickyWilds = grid;
        _hasStickyWilds = true;
    }

    // None without a bonus game.
    const StickyGrid* StickyWildsMatrix() const { return _hasStickyWilds ? &_stickyWilds : nullptr; }
    std::int64_t StickyWildsCount() const;

    bool HasBonusGameResult() const override { return _hasStickyWilds; }
    std::int64_t GetWonCoins() const override;
    // The hit's multiplier M: negative multipliers count as 0, cells without a sticky wild add nothing.
    std::int64_t GetMultiplier(const KVSlotLinesHitResult& lineHit) const;

private:
    StickyGrid _stickyWilds;
    bool _hasStickyWilds = false;
};

}  // namespace game
