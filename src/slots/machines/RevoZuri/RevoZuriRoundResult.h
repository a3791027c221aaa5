// One RevoZuri round: the screen as played (sticky wilds in place during free spins), its line and
// scatter hits, and the multiplier of every wild on it, by instance. A line hit wins
// (payout × M × bet) / 100, the product formed first, M the sum of the multipliers above 1 of the wilds
// along the hit (1 when that sum is below 2). Scatters pay no coins; there is no bonus game. A product
// or sum that would not fit in 64 bits throws std::overflow_error.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class RevoZuriRoundResult final : public BaseSlotRoundResult {
public:
    // Instance serial -> multiplier, in the order the wilds were first seen.
    using WildMultipliers = std::vector<std::pair<std::uint64_t, std::int32_t>>;

    RevoZuriRoundResult(SlotGrid grid, std::vector<KVSlotScatterHitResult> scatterHits,
                        std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet, WildMultipliers multipliers)
        : BaseSlotRoundResult(std::move(grid), std::move(scatterHits), std::move(lineHits), bet),
          WildMultipliersBySymbolInstance(std::move(multipliers)) {}
    RevoZuriRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        WildMultipliersBySymbolInstance.clear();
    }

    WildMultipliers WildMultipliersBySymbolInstance;
    // The instance's multiplier; 1 for an instance without one.
    std::int32_t MultiplierOf(const SlotSymbolInstance& instance) const;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override;
    std::int64_t CalculateLineHitWildMultiplier(const KVSlotLinesHitResult& lineHit) const;
};

}  // namespace game
