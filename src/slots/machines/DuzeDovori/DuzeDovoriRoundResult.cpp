/*
 * Works out a DuzeDovori round's winnings, using the row multipliers when the bonus part is set
 * and the common rules otherwise.
 */
#include "slots/machines/DuzeDovori/DuzeDovoriRoundResult.h"

#include <algorithm>

namespace game {

std::int64_t DuzeDovoriRoundResult::WonFreeSpins() const {
    return _hasBonus ? _bonus.AdditionalFreeSpins() : BaseSlotRoundResult::WonFreeSpins();
}

// Adds the multiplier of the row under each cell of the hit. With row multipliers 1, 3, 2 and a
// hit on rows 1, 1, 2 the result is 3 + 3 + 2 = 8; a hit wholly on row 0 adds nothing and gives 1.
std::optional<std::int64_t> DuzeDovoriRoundResult::CalculateLineHitWildMultiplier(const KVSlotLinesHitResult& lineHit) const {
    if (!_hasBonus) return std::nullopt;
    const auto& rows = _bonus.RowMultipliers();
    std::int64_t sum = 0;
    const auto length = static_cast<std::size_t>(std::max(lineHit.Length(), 0));
    for (std::size_t reel = 0; reel < length && reel < lineHit.Line.size(); ++reel) {
        const auto row = lineHit.Line[reel];
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) continue;
        const std::int64_t multiplier = rows[static_cast<std::size_t>(row)];
        if (multiplier >= 2) sum = CheckedAdd(sum, multiplier);
    }
    return sum < 2 ? 1 : sum;
}

std::int64_t DuzeDovoriRoundResult::MultipliersSum() const {
    std::int64_t sum = 0;
    for (const auto& hit : LineHitResults) sum = CheckedAdd(sum, CalculateLineHitWildMultiplier(hit).value_or(0));
    return sum;
}

std::int64_t DuzeDovoriRoundResult::GetWonCoins() const {
    if (!_hasBonus) return BaseSlotRoundResult::GetWonCoins();
    std::int64_t won = 0;
    for (const auto& hit : LineHitResults) {
        const auto multiplier = CalculateLineHitWildMultiplier(hit).value_or(1);
        // Each hit is truncated on its own before being added: payout 50, multiplier 3 and bet 1
        // give 150 / 100 = 1 coin.
        won = CheckedAdd(won, CheckedMul(CheckedMul(hit.PayoutValue, multiplier), Bet()) / 100);
    }
    return won;
}

}  // namespace game
