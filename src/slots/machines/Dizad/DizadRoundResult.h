// One Dizad round: pay-line and scatter hits on one drawn screen, its coins multiplied by the round
// multiplier of the free-spin chain (1 to 9), and whether a scatter paying free spins hit. Free spins
// as the common rule gives them; never a bonus game.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"

namespace game {

class DizadRoundResult final : public BaseSlotRoundResult {
public:
    DizadRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHitResults,
                     std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet, std::int32_t roundMultiplier,
                     bool freeSpinsHit)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
          RoundMultiplier(roundMultiplier), FreeSpinsHit(freeSpinsHit) {}
    // An empty result for the machine's RoundResultPool.
    DizadRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        RoundMultiplier = 1;
        FreeSpinsHit = false;
    }

    std::int32_t RoundMultiplier = 1;
    bool FreeSpinsHit = false;

    bool HasBonusGameResult() const override { return false; }
    // The common won coins × RoundMultiplier.
    std::int64_t GetWonCoins() const override { return CheckedMul(BaseSlotRoundResult::GetWonCoins(), RoundMultiplier); }
};

}  // namespace game
