// One RodAzudedi round: pay-line and scatter hits on one drawn screen, the card-flip game drawn when a
// free-spin scatter hit, whether five or more jackpot symbols made it a jackpot round, and the round
// multiplier (1 in the paid round, 2 in free spins). Coins are the multiplier × the base coins; won
// free spins the scatters' × the game's winning multiplier; both in checked 64-bit arithmetic. The
// game lives in the result and is refilled in place when the pool hands it out again.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

namespace game {

class RodAzudediRoundResult final : public BaseSlotRoundResult {
public:
    // An empty result for the machine's RoundResultPool.
    RodAzudediRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasGame = false;
        IsJackpot = false;
        RoundMultiplier = 1;
    }

    bool IsJackpot = false;
    std::int32_t RoundMultiplier = 1;

    // None for a round without the card game.
    const CardFlipBonusGameResult* BonusGameResults() const { return _hasGame ? &_game : nullptr; }
    bool HasBonusGameResult() const override { return _hasGame; }
    std::int64_t WonFreeSpins() const override {
        const auto base = BaseSlotRoundResult::WonFreeSpins();
        return _hasGame ? CheckedMul(base, static_cast<std::int64_t>(_game.MultiplierValue)) : base;
    }
    std::int64_t GetWonCoins() const override {
        return CheckedMul(BaseSlotRoundResult::GetWonCoins(), static_cast<std::int64_t>(RoundMultiplier));
    }

    // For the controller: the game to draw into, marked present.
    CardFlipBonusGameResult& Game() {
        _hasGame = true;
        return _game;
    }

private:
    CardFlipBonusGameResult _game;
    bool _hasGame = false;
};

}  // namespace game
