/*
 * Adds up a round's free spins and coins, taking the bonus game's share only when the round has
 * one.
 */
#include "slots/machines/VivevArerez/VivevArerezRoundResult.h"

namespace game {

std::int64_t VivevArerezRoundResult::WonFreeSpins() const {
    const std::int64_t scatters = BaseSlotRoundResult::WonFreeSpins();
    // ResetForReuse clears the flag alone, so while it is false the stored bonus result may be an
    // earlier round's.
    return _hasBonusGameResult ? CheckedAdd(scatters, _bonusGameResult.WonFreeSpins()) : scatters;
}

std::int64_t VivevArerezRoundResult::GetWonCoins() const {
    std::int64_t coins = 0;
    for (const auto& hit : LineHitResults) {
        const std::int64_t multiplier = _hasBonusGameResult ? _bonusGameResult.GetMultiplierByLineLength(hit.Length()) : 1;
        coins = CheckedAdd(coins, CheckedMul(multiplier, CoinsForPayout(hit.PayoutValue, Bet())));
    }
    return coins;
}

}  // namespace game
