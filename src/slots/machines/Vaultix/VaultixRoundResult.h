// One Vaultix round: pay-line and scatter hits on one screen, the bonus game drawn when three or more
// CUSTOM scatters hit, and the multiplier of the round's ordinary wins. Coins are the base coins ×
// that multiplier plus the bet × the bonus's coin multiplier (never multiplied); free spins the
// scatters' own plus the bonus's; both in checked 64-bit arithmetic.
#pragma once

#include <cstdint>
#include <optional>

#include "slots/engine/RoundResults.h"
#include "slots/machines/Vaultix/VaultixBonusGameResult.h"

namespace game {

class VaultixRoundResult final : public BaseSlotRoundResult {
public:
    // An empty result for the machine's RoundResultPool.
    VaultixRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        BonusGameResult.reset();
        RoundRewardMultiplier = 1;
    }

    std::optional<VaultixBonusGameResult> BonusGameResult;
    std::int32_t RoundRewardMultiplier = 1;

    bool HasBonusGameResult() const override { return BonusGameResult.has_value(); }
    std::int64_t GetWonCoins() const override {
        const auto ordinary = CheckedMul(BaseSlotRoundResult::GetWonCoins(), static_cast<std::int64_t>(RoundRewardMultiplier));
        return BonusGameResult ? CheckedAdd(ordinary, CheckedMul(Bet(), BonusGameResult->MultiplierReward())) : ordinary;
    }
    std::int64_t WonFreeSpins() const override {
        const auto base = BaseSlotRoundResult::WonFreeSpins();
        return BonusGameResult ? CheckedAdd(base, BonusGameResult->FreeSpinsReward()) : base;
    }
};

}  // namespace game
