/*
 * Adds up what a round's hits won and recycles the hits' storage between rounds. Totals can come
 * from the separate virtual sums or from one pass over the scatter hits; both add coins through
 * the same checked arithmetic. The won coins are kept once computed, so hits must be complete
 * before the first read, and ResetForReuse must run before the next round.
 */
#include "slots/engine/RoundResults.h"

#include <stdexcept>

namespace game {

void ThrowCoinOverflow() { throw std::overflow_error("coin amount exceeds 64 bits"); }

// Each hit is truncated before it is added: at bet 5, two hits paying 250 give 12 + 12 = 24, not
// 25.
std::int64_t BaseSlotRoundResult::GetWonCoins() const {
    std::int64_t coins = LineHitCoins();
    for (const auto& hit : ScatterHitResults)
        if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::COINS)
            coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue(), _bet));
    return coins;
}

namespace {
// Payouts of these types are counts, so the bet plays no part.
std::int64_t SumOfType(const std::vector<KVSlotScatterHitResult>& hits, SlotSymbol::KVPayoutType type) {
    std::int64_t sum = 0;
    for (const auto& hit : hits)
        if (hit.Symbol->payoutType == type) sum = CheckedAdd(sum, hit.PayoutValue());
    return sum;
}
}  // namespace

std::int64_t BaseSlotRoundResult::WonFreeSpins() const {
    return SumOfType(ScatterHitResults, SlotSymbol::KVPayoutType::FREE_SPINS);
}

std::int64_t BaseSlotRoundResult::WonBonusGames() const {
    return SumOfType(ScatterHitResults, SlotSymbol::KVPayoutType::BONUS_GAME);
}

RoundTotals BaseSlotRoundResult::Totals() const {
    RoundTotals totals;
    totals.wonCoins = WonCoins();
    totals.wonBonusGames = WonBonusGames();
    totals.hasBonusGame = HasBonusGameResult();
    totals.wonFreeSpins = WonFreeSpins();
    return totals;
}

// Must agree with the three separate sums, since final classes return it in their place.
RoundTotals BaseSlotRoundResult::CommonTotalsWithScatters(bool hasBonusGame) const {
    RoundTotals totals;
    totals.hasBonusGame = hasBonusGame;
    const bool coinsKept = _wonCoins.has_value();
    std::int64_t coins = coinsKept ? *_wonCoins : LineHitCoins();
    for (const auto& hit : ScatterHitResults) {
        switch (hit.Symbol->payoutType) {
        case SlotSymbol::KVPayoutType::COINS:
            // A kept value already includes the scatter coins, so adding them again would count
            // them twice.
            if (!coinsKept) coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue(), _bet));
            break;
        case SlotSymbol::KVPayoutType::FREE_SPINS:
            totals.wonFreeSpins = CheckedAdd(totals.wonFreeSpins, hit.PayoutValue());
            break;
        case SlotSymbol::KVPayoutType::BONUS_GAME:
            totals.wonBonusGames = CheckedAdd(totals.wonBonusGames, hit.PayoutValue());
            break;
        default:
            break;
        }
    }
    // Stored only after the loop, so an overflow thrown midway leaves no partial sum behind.
    _wonCoins = coins;
    totals.wonCoins = coins;
    return totals;
}

void BaseSlotRoundResult::RecycleAllHits() {
    // Most rounds that hit have line hits alone, each holding its cells in itself: the lists are
    // walked here, without a call per list.
    for (auto& hit : LineHitResults)
        if (hit.HoldsStorage()) [[unlikely]]
            _spareLineHits.push_back(std::move(hit));
    // Moving a hit out leaves its element in the list, so the list still has to be cleared.
    LineHitResults.clear();
    RecycleHits(ScatterHitResults, _spareScatterHits);
}

}  // namespace game
