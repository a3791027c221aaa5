#include "slots/machines/ReravuDorezi/ReravuDoreziRoundResult.h"

#include <cmath>

namespace game {

std::int64_t ReravuDoreziRoundResult::Multiply(std::int64_t coins, double multiplier) {
    const double product = static_cast<double>(coins) * multiplier;
    // 2^63 itself does not fit; NaN fails the test too.
    if (!(std::fabs(product) < 9223372036854775808.0)) ThrowCoinOverflow();
    return static_cast<std::int64_t>(product);
}

std::int64_t ReravuDoreziRoundResult::GetWonCoins() const {
    return Multiply(BaseSlotRoundResult::GetWonCoins(), RoundMultiplier);
}

}  // namespace game
