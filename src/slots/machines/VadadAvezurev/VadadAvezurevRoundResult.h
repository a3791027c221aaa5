// One VadadAvezurev round: the pay-line and scatter hits of one drawn screen and the round multiplier
// drawn beside it (won or not). Its coins are the common sum (each hit's payout × bet / 100 truncated
// on its own) times the multiplier, in checked 64-bit arithmetic. Free spins are the common ones;
// never a bonus game.
#pragma once

#include "slots/engine/RoundResults.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevConfiguration.h"

namespace game {

class VadadAvezurevRoundResult final : public BaseSlotRoundResult {
public:
    VadadAvezurevRoundResult(SlotGrid grid, std::vector<KVSlotScatterHitResult> scatterHits,
                             std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet,
                             const VadadAvezurevRoundMultiplier* roundMultiplier)
        : BaseSlotRoundResult(std::move(grid), std::move(scatterHits), std::move(lineHits), bet),
          RoundMultiplier(roundMultiplier) {}
    // An empty result for the machine's RoundResultPool.
    VadadAvezurevRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        RoundMultiplier = nullptr;
    }

    // The drawn entry of the configuration's table (the configuration outlives its rounds).
    const VadadAvezurevRoundMultiplier* RoundMultiplier = nullptr;

    bool HasBonusGameResult() const override { return false; }
    // Throws std::logic_error without a drawn multiplier and std::overflow_error past 64 bits.
    std::int64_t GetWonCoins() const override;
};

}  // namespace game
