/*
 * Adds up what a round won, in free spins and in coins.
 */
#include "slots/machines/RoviraveVovurera/RoviraveVovureraRoundResult.h"

namespace game {

std::int64_t RoviraveVovureraRoundResult::WonFreeSpins() const {
    std::int64_t spins = BaseSlotRoundResult::WonFreeSpins();
    if (_hasBonusGame) spins = CheckedAdd(spins, _bonusGameRound.WonFreeSpins);
    return spins;
}

std::int64_t RoviraveVovureraRoundResult::GetWonCoins() const {
    std::int64_t coins = 0;
    for (const auto& hit : LineHitResults) {
        const std::int64_t multiplier = _config->GetWinMultiplierByWildSymbolsCount(hit.WildHits);
        // Payout 5 at bet 3 with multiplier 150 gives 2250 / 100 = 22: the fraction is dropped per
        // hit, before the sum.
        coins = CheckedAdd(coins, CheckedMul(CheckedMul(hit.PayoutValue, Bet()), multiplier) / 100);
    }
    return coins;
}

}  // namespace game
