// One DidovErU round: pay-line and scatter hits on one drawn screen and, when a scatter hit, the wheel
// bonus game drawn in the round, whose bet multipliers pay that many bets each. Coins are the base
// coins plus the summed BET_MULTIPLIER values × bet, in checked 64-bit arithmetic. The wheel's game
// lives in the result and is refilled in place when the pool hands the result out again.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameResult.h"

namespace game {

class DidovErURoundResult final : public BaseSlotRoundResult {
public:
    // An empty result for the machine's RoundResultPool.
    DidovErURoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasBonusGame = false;
        _bonusGame.Clear();
    }

    // The wheel's game of this round; none without a scatter hit.
    const DidovErUBonusGameResult* BonusGameResult() const { return _hasBonusGame ? &_bonusGame : nullptr; }
    bool HasBonusGameResult() const override { return _hasBonusGame; }
    std::int64_t WheelMultiplierResult() const {
        return _hasBonusGame ? _bonusGame.GetValue(WheelSegment::Reward::BET_MULTIPLIER) : 0;
    }
    std::int64_t GetWonCoins() const override {
        return CheckedAdd(BaseSlotRoundResult::GetWonCoins(), CheckedMul(WheelMultiplierResult(), Bet()));
    }

    // For the controller: the game to draw into, marked present.
    DidovErUBonusGameResult& StartBonusGame() {
        _hasBonusGame = true;
        return _bonusGame;
    }

private:
    DidovErUBonusGameResult _bonusGame;
    bool _hasBonusGame = false;
};

}  // namespace game
