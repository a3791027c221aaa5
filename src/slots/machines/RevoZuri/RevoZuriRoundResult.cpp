/*
 * Works out a round's coins from its line hits, using the multipliers recorded by symbol instance.
 */
#include "slots/machines/RevoZuri/RevoZuriRoundResult.h"

#include <algorithm>

namespace game {

std::int32_t RevoZuriRoundResult::MultiplierOf(const SlotSymbolInstance& instance) const {
    for (const auto& [serial, multiplier] : WildMultipliersBySymbolInstance)
        if (serial == instance.Serial()) return multiplier;
    return 1;
}

// Multipliers add up: wilds of 2 and 3 give 5. A wild of 1 adds nothing, and positions outside the
// screen are skipped.
std::int64_t RevoZuriRoundResult::CalculateLineHitWildMultiplier(const KVSlotLinesHitResult& lineHit) const {
    std::int64_t sum = 0;
    const auto length = static_cast<std::size_t>(std::max(lineHit.Length(), 0));
    for (std::size_t reel = 0; reel < length && reel < lineHit.Line.size() && reel < FirstDraw.size(); ++reel) {
        const auto row = lineHit.Line[reel];
        if (row < 0 || static_cast<std::size_t>(row) >= FirstDraw[reel].size()) continue;
        const std::int32_t multiplier = MultiplierOf(FirstDraw[reel][static_cast<std::size_t>(row)]);
        if (multiplier > 1) sum += multiplier;
    }
    return sum < 2 ? 1 : sum;
}

// Division truncates per hit: payout 5, multiplier 1 and bet 30 give 150 / 100 = 1, so two such
// hits win 2, not 3.
std::int64_t RevoZuriRoundResult::GetWonCoins() const {
    std::int64_t won = 0;
    for (const auto& hit : LineHitResults)
        won = CheckedAdd(won, CheckedMul(CheckedMul(hit.PayoutValue, CalculateLineHitWildMultiplier(hit)), Bet()) / 100);
    return won;
}

}  // namespace game
