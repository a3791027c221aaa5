#include "slots/engine/RoundResults.h"

#include <stdexcept>

namespace game {

void ThrowCoinOverflow() { throw std::overflow_error("coin amount exceeds 64 bits"); }

std::int64_t BaseSlotRoundResult::GetWonCoins() const {
    std::int64_t coins = 0;
    for (const auto& hit : LineHitResults) coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue, _bet));
    for (const auto& hit : ScatterHitResults)
        if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::COINS)
            coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue(), _bet));
    return coins;
}

namespace {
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

void BaseSlotRoundResult::ResetForReuse(std::int64_t bet) {
    RecycleHits(LineHitResults, _spareLineHits);
    RecycleHits(ScatterHitResults, _spareScatterHits);
    _bet = bet;
    _wonCoins.reset();
}

std::int64_t BaseSlotRoundResult::WonCoins() const {
    if (!_wonCoins) _wonCoins = GetWonCoins();
    return *_wonCoins;
}

}  // namespace game
