/*
 * Holds what the multipliers add to a round and works out its coins from them. An empty
 * LinesMultipliers leaves the sum to the base class.
 */
#include "slots/machines/DadedeDurevidu/DadedeDureviduRoundResult.h"

namespace game {

std::optional<std::int32_t> MultipliedSymbolsData::MultiplierOf(std::uint64_t instanceSerial) const {
    for (const auto& [serial, multiplier] : MultipliedSymbolsMultipliersBySymbolInstanceId)
        if (serial == instanceSerial) return multiplier;
    return std::nullopt;
}

void DadedeDureviduRoundResult::ResetForReuse(std::int64_t bet) {
    BaseSlotRoundResult::ResetForReuse(bet);
    IsFeatureHit = false;
    HasMultipliedSymbolsInfo = false;
    MultipliedSymbolsInfo.Clear();
    // Must be emptied on reuse, because its size alone decides how GetWonCoins counts.
    LinesMultipliers.clear();
}

std::int64_t DadedeDureviduRoundResult::GetWonCoins() const {
    if (MultipliedLinesCount() == 0) return BaseSlotRoundResult::GetWonCoins();
    std::int64_t coins = 0;
    for (std::size_t i = 0; i < LineHitResults.size(); ++i) {
        // Each line is truncated before it is added: payout 5 × 3 at bet 10 gives 1 coin, so two
        // such lines pay 2, not 3. A line without an entry counts as × 1.
        const std::int64_t multiplier = i < LinesMultipliers.size() ? LinesMultipliers[i] : 1;
        coins = CheckedAdd(coins, CoinsForPayout(CheckedMul(LineHitResults[i].PayoutValue, multiplier), Bet()));
    }
    // A coin scatter is never multiplied, and it pays beside multiplied lines as it pays without them.
    for (const auto& hit : ScatterHitResults)
        if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::COINS)
            coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue(), Bet()));
    return coins;
}

}  // namespace game
