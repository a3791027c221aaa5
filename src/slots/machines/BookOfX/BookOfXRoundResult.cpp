/*
 * Adds the expansions' wins to a round's base coins.
 */
#include "slots/machines/BookOfX/BookOfXRoundResult.h"

namespace game {

std::int64_t BookOfXBonusGameResult::ExpandedWonCoins() const {
    std::int64_t sum = 0;
    for (const auto& expansion : ExpandedSymbols()) sum = CheckedAdd(sum, expansion.WonCoins);
    return sum;
}

std::int64_t BookOfXRoundResult::GetWonCoins() const {
    const std::int64_t base = BaseSlotRoundResult::GetWonCoins();
    if (!_hasBonus) return base;
    // Percentages are summed before conversion: 25 and 25 at bet 10 give 5 coins, while converting
    // each alone would give 2 and 2.
    return CheckedAdd(base, CoinsForPayout(_bonus.ExpandedWonCoins(), Bet()));
}

}  // namespace game
