// One Rozoz27 round: pay-line hits (and, in the paid round, scatter hits) on one drawn screen, its
// coins multiplied by the round multiplier in force after this round's wilds, and the free spins its
// free-spin symbols add during free spins on top of those its scatters win. Never a bonus game.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"

namespace game {

class Rozoz27RoundResult final : public BaseSlotRoundResult {
public:
    Rozoz27RoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHitResults,
                       std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet, std::int32_t multiplier,
                       std::int32_t additionalFreeSpins)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
          Multiplier(multiplier), AdditionalFreeSpins(additionalFreeSpins) {}
    // An empty result for the machine's RoundResultPool.
    Rozoz27RoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        Multiplier = 1;
        AdditionalFreeSpins = 0;
    }

    std::int32_t Multiplier = 1;
    std::int32_t AdditionalFreeSpins = 0;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override { return CheckedMul(BaseSlotRoundResult::GetWonCoins(), Multiplier); }
    std::int64_t WonFreeSpins() const override {
        return CheckedAdd(BaseSlotRoundResult::WonFreeSpins(), AdditionalFreeSpins);
    }
};

}  // namespace game
