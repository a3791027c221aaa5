// One DozeZoDiduzar round: pay-line and scatter hits on one drawn screen, the coins multiplier in
// force for it, and, when a scatter hit, the free-spins wheel's and the multipliers wheel's games
// drawn in the round. Coins are the base coins × the multiplier; won free spins the scatters' plus
// the free-spins wheel's FREE_SPINS; both in checked 64-bit arithmetic. The games live in the result
// and are refilled in place when the pool hands it out again.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameResult.h"

namespace game {

class DozeZoDiduzarRoundResult final : public BaseSlotRoundResult {
public:
    // An empty result for the machine's RoundResultPool.
    DozeZoDiduzarRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasGames = false;
        _freeSpinsGame.Clear();
        _multipliersGame.Clear();
        CoinsMultiplier = 1;
        AdditionalFreeSpins = 0;
    }

    std::int64_t CoinsMultiplier = 1;
    std::int64_t AdditionalFreeSpins = 0;

    const DidovErUBonusGameResult* BonusGameAdditionalFreeSpinsResult() const { return _hasGames ? &_freeSpinsGame : nullptr; }
    const DidovErUBonusGameResult* BonusGameCoinsMultiplierResult() const { return _hasGames ? &_multipliersGame : nullptr; }
    bool HasBonusGameResult() const override { return _hasGames; }
    std::int64_t WonFreeSpins() const override { return CheckedAdd(BaseSlotRoundResult::WonFreeSpins(), AdditionalFreeSpins); }
    std::int64_t GetWonCoins() const override { return CheckedMul(BaseSlotRoundResult::GetWonCoins(), CoinsMultiplier); }

    // For the controller: the two games to draw into, marked present.
    DidovErUBonusGameResult& FreeSpinsGame() {
        _hasGames = true;
        return _freeSpinsGame;
    }
    DidovErUBonusGameResult& MultipliersGame() {
        _hasGames = true;
        return _multipliersGame;
    }

private:
    DidovErUBonusGameResult _freeSpinsGame;
    DidovErUBonusGameResult _multipliersGame;
    bool _hasGames = false;
};

}  // namespace game
