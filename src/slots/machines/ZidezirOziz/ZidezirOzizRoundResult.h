// One ZidezirOziz round: pay-line and scatter hits on one drawn screen and, when a bonus scatter hit,
// the card-flip game drawn in it. Coins are the base coins + bet × the game's winning multiplier, in
// checked 64-bit arithmetic; free spins are the scatters' own. The game lives in the result and is
// refilled in place when the pool hands it out again.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

namespace game {

class ZidezirOzizRoundResult final : public BaseSlotRoundResult {
public:
    // An empty result for the machine's RoundResultPool.
    ZidezirOzizRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasGame = false;
    }

    // None for a round without the card game.
    const CardFlipBonusGameResult* BonusGameResults() const { return _hasGame ? &_game : nullptr; }
    bool HasBonusGameResult() const override { return _hasGame; }
    std::int64_t GetWonCoins() const override {
        const auto base = BaseSlotRoundResult::GetWonCoins();
        return _hasGame ? CheckedAdd(base, CheckedMul(Bet(), static_cast<std::int64_t>(_game.MultiplierValue))) : base;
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
