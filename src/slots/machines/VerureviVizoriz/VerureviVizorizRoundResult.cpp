/*
 * Works out a round's coins from its hit lists, with each addition and multiplication checked for
 * overflow.
 */
#include "slots/machines/VerureviVizoriz/VerureviVizorizRoundResult.h"

namespace game {

std::int64_t VerureviVizorizRoundResult::GetWonCoins() const {
    std::int64_t lines = 0;
    for (const auto& hit : LineHitResults) lines = CheckedAdd(lines, CoinsForPayout(hit.PayoutValue, Bet()));
    // Line coins of 30 and 20 under multiplier 3, plus a coin scatter of 10, give 160.
    std::int64_t coins = CheckedMul(lines, RoundMultiplier);
    for (const auto& hit : ScatterHitResults)
        if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::COINS)
            coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue(), Bet()));
    return coins;
}

}  // namespace game
