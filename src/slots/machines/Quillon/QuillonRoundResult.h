// One Quillon round: the scatter-line hits of one drawn screen with its cleared reels, and the jackpot
// (or the mini jackpot) its middle row won, paid as a multiple of the bet on top of the lines. No
// scatter hits, no free spins, never a bonus game.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"

namespace game {

class QuillonRoundResult final : public BaseSlotRoundResult {
public:
    QuillonRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHitResults,
                       std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet, bool isJackpot,
                       bool isMiniJackpot, std::int64_t jackpotReward)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
          IsJackpot(isJackpot), IsMiniJackpot(isMiniJackpot && !isJackpot), JackpotReward(jackpotReward) {}
    // An empty result for the machine's RoundResultPool.
    QuillonRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        IsJackpot = false;
        IsMiniJackpot = false;
        JackpotReward = 0;
    }

    bool IsJackpot = false;
    bool IsMiniJackpot = false;
    std::int64_t JackpotReward = 0;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override { return CheckedAdd(BaseSlotRoundResult::GetWonCoins(), JackpotReward); }
};

}  // namespace game
