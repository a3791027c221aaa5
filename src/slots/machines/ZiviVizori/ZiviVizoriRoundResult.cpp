/*
 * Computes a round's coins from its line hits, each weighted by the sticky wilds copied into the
 * result.
 */
#include "slots/machines/ZiviVizori/ZiviVizoriRoundResult.h"

#include <algorithm>

namespace game {

std::int64_t ZiviVizoriRoundResult::StickyWildsCount() const {
    std::int64_t count = 0;
    if (_hasStickyWilds)
        for (const auto& reel : _stickyWilds)
            for (const auto& cell : reel) count += cell ? 1 : 0;
    return count;
}

std::int64_t ZiviVizoriRoundResult::GetMultiplier(const KVSlotLinesHitResult& lineHit) const {
    if (!_hasStickyWilds) return 1;
    std::int64_t sum = 0;
    const auto length = static_cast<std::size_t>(std::max(lineHit.Length(), 0));
    // Walks the hit from the first reel. A hit of length 3 over multipliers 2, none and 3 sums to
    // 5.
    for (std::size_t reel = 0; reel < length && reel < lineHit.Line.size() && reel < _stickyWilds.size(); ++reel) {
        const auto row = lineHit.Line[reel];
        const auto& cells = _stickyWilds[reel];
        if (row < 0 || static_cast<std::size_t>(row) >= cells.size()) continue;
        if (const auto& cell = cells[static_cast<std::size_t>(row)])
            sum += std::max<std::int64_t>(cell->Multiplier(), 0);
    }
    // A sum of 0 must not wipe out the win.
    return sum < 2 ? 1 : sum;
}

std::int64_t ZiviVizoriRoundResult::GetWonCoins() const {
    std::int64_t won = 0;
    // Truncation comes first: payout 25 at bet 10 is 250 / 100 = 2 coins, and a multiplier of 3
    // makes it 6, not 7.
    for (const auto& hit : LineHitResults)
        won = CheckedAdd(won, CheckedMul(CoinsForPayout(hit.PayoutValue, Bet()), GetMultiplier(hit)));
    return won;
}

}  // namespace game
