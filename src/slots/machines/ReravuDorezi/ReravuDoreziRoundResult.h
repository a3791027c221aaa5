// One ReravuDorezi round: pay-line and scatter hits on one drawn screen and the round's multiplier.
// The won coins are the common sum (each line hit and coin scatter paying payout × bet / 100,
// truncated) times the multiplier in double precision, the fraction dropped; a product beyond 64 bits
// throws std::overflow_error. Free spins are the common ones; there is never a bonus game.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class ReravuDoreziRoundResult final : public BaseSlotRoundResult {
public:
    ReravuDoreziRoundResult(SlotGrid grid, std::vector<KVSlotScatterHitResult> scatterHits,
                            std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet, double roundMultiplier)
        : BaseSlotRoundResult(std::move(grid), std::move(scatterHits), std::move(lineHits), bet),
          RoundMultiplier(roundMultiplier) {}
    ReravuDoreziRoundResult() = default;

    double RoundMultiplier = 1;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        RoundMultiplier = 1;
    }

    // coins × multiplier, the fraction dropped toward zero.
    static std::int64_t Multiply(std::int64_t coins, double multiplier);
};

}  // namespace game
