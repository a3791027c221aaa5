/*
 * Pays a round by summing its line hits, each scaled by its wild count's multiplier.
 */
#include "slots/machines/Zer81/Zer81RoundResult.h"

#include <stdexcept>

namespace game {

std::int64_t Zer81RoundResult::GetWonCoins() const {
    if (_config == nullptr) throw std::logic_error("a Zer81 round needs its configuration to be paid");
    std::int64_t coins = 0;
    for (const auto& hit : LineHitResults) {
        const auto multiplier = _config->GetLineMultiplierByWildsCount(hit.WildHits);
        // Dividing last keeps small wins: 5 x 10 x 3 = 150 pays 1, rounded down per hit.
        coins = CheckedAdd(coins, CheckedMul(CheckedMul(hit.PayoutValue, Bet()), multiplier) / 100);
    }
    return coins;
}

}  // namespace game
