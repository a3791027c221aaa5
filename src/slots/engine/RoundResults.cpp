#include "slots/engine/RoundResults.h"

#include <stdexcept>

namespace game {

std::int64_t CheckedMul(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("coin amount exceeds 64 bits");
    return product;
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("coin amount exceeds 64 bits");
    return sum;
}

std::int64_t CoinsForPayout(std::int64_t payout, std::int64_t bet) { return CheckedMul(payout, bet) / 100; }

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

std::int64_t BaseSlotRoundResult::WonCoins() const {
    if (!_wonCoins) _wonCoins = GetWonCoins();
    return *_wonCoins;
}

}  // namespace game
