// One Duduzuv round: pay-line and scatter hits on one drawn screen, the bonus game drawn in it when a
// free-spin scatter hit, and the coins multiplier in force for it. Coins are the base coins × that
// multiplier in checked 64-bit arithmetic; free spins are the scatters' own.
#pragma once

#include <cstdint>
#include <optional>

#include "slots/engine/RoundResults.h"
#include "slots/machines/Duduzuv/PiratesBonusGameController.h"

namespace game {

class PiratesRoundResult final : public BaseSlotRoundResult {
public:
    // An empty result for the machine's RoundResultPool.
    PiratesRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        BonusGameResults.reset();
        CoinsRewardMultiplier = 1;
    }

    std::optional<PiratesBonusGameResult> BonusGameResults;
    std::int32_t CoinsRewardMultiplier = 1;

    bool HasBonusGameResult() const override { return BonusGameResults.has_value(); }
    std::int64_t GetWonCoins() const override {
        return CheckedMul(BaseSlotRoundResult::GetWonCoins(), static_cast<std::int64_t>(CoinsRewardMultiplier));
    }
};

}  // namespace game
