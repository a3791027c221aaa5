/*
 * Totals a round's coins afresh on each call, so the bet, the passes and the jackpot multiplier
 * must be in place before it is read.
 */
#include "slots/machines/ZazidoDuRuvav/KOKSlotRoundResult.h"

namespace game {

std::int64_t KOKSlotRoundResult::GetWonCoins() const {
    std::int64_t coins = 0;
    for (const auto& pass : FallingSymbolsRoundResult.Respins())
        for (const auto& hit : pass.LineHitResults()) coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue, Bet()));
    if (WildJackpot) coins = CheckedAdd(coins, CheckedMul(Bet(), _wildJackpotMultiplier));
    return coins;
}

}  // namespace game
