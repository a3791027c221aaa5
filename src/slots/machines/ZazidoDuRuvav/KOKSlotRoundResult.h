// One ZazidoDuRuvav round: the cascade round (its passes hold the paid line hits, joined as the
// round's line hits for the statistics), the final grid as the round's first draw, the free-spins scatters of that grid, whether the round raised the wild
// count and whether it won the wild jackpot. Coins are every pass's line hits plus, with the jackpot,
// bet x multiplier; scatters pay no coins here.
#pragma once

#include <cstdint>

#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"

namespace game {

class KOKSlotRoundResult final : public FallingSymbolsSlotRoundResult {
public:
    void ResetForReuse(std::int64_t bet) {
        FallingSymbolsSlotRoundResult::ResetForReuse(bet);
        WildSymbolsIncreasedSincePreviousRound = false;
        WildJackpot = false;
        _wildJackpotMultiplier = 0;
    }
    void SetWildJackpotMultiplier(std::int64_t multiplier) { _wildJackpotMultiplier = multiplier; }
    std::int64_t WildJackpotMultiplier() const { return _wildJackpotMultiplier; }
    // Throws std::overflow_error for a win that does not fit in 64 bits.
    std::int64_t GetWonCoins() const override;

    bool WildSymbolsIncreasedSincePreviousRound = false;
    bool WildJackpot = false;

private:
    std::int64_t _wildJackpotMultiplier = 0;
};

}  // namespace game
