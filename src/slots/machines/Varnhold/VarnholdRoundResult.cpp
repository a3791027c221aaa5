/*
 * Keeps a round's duels and turns its line hits into coins. StartDuels opens the list,
 * LineMultiplier sums winning multipliers over it, and GetWonCoins uses that sum once the round is
 * marked as expanded. ResetForReuse clears these additions, so a reused result starts without
 * duels.
 */
#include "slots/machines/Varnhold/VarnholdRoundResult.h"

namespace game {

void VarnholdRoundResult::ResetForReuse(std::int64_t bet) {
    BaseSlotRoundResult::ResetForReuse(bet);
    _hasDuels = false;
    _reelsMultipliers.clear();
    ExpandPvpSymbols = false;
    FirstPvPSymbolReelIndex.reset();
}

// Only the first call in a round sizes the list; later calls return it with the duels already
// stored, whatever reels says.
VarnholdRoundResult::ReelDuels& VarnholdRoundResult::StartDuels(std::size_t reels) {
    if (!_hasDuels) {
        _hasDuels = true;
        _reelsMultipliers.assign(reels, std::nullopt);
    }
    return _reelsMultipliers;
}

std::int32_t VarnholdRoundResult::DuelsCount() const {
    std::int32_t count = 0;
    if (_hasDuels)
        for (const auto& duel : _reelsMultipliers) count += duel.has_value() ? 1 : 0;
    return count;
}

// With winning multipliers 5 on reel 1 and 10 on reel 3, a hit of length 4 gets 15, length 3 gets
// 5 and length 1 gets 1.
std::int64_t VarnholdRoundResult::LineMultiplier(const KVSlotLinesHitResult& hit) const {
    if (!_hasDuels || !FirstPvPSymbolReelIndex || hit.Length() <= *FirstPvPSymbolReelIndex) return 1;
    std::int64_t sum = 0;
    const auto last = static_cast<std::size_t>(hit.Length() - 1);
    for (auto reel = static_cast<std::size_t>(*FirstPvPSymbolReelIndex); reel <= last && reel < _reelsMultipliers.size();
         ++reel)
        if (const auto& duel = _reelsMultipliers[reel]) sum = CheckedAdd(sum, duel->WinningMultiplier);
    return sum;
}

std::int64_t VarnholdRoundResult::GetWonCoins() const {
    if (!_hasDuels || !ExpandPvpSymbols) return BaseSlotRoundResult::GetWonCoins();
    std::int64_t coins = 0;
    for (const auto& hit : LineHitResults)
        coins = CheckedAdd(coins, CoinsForPayout(CheckedMul(hit.PayoutValue, LineMultiplier(hit)), Bet()));
    // A coin scatter is never multiplied, and it pays beside multiplied lines as it pays without them.
    for (const auto& hit : ScatterHitResults)
        if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::COINS)
            coins = CheckedAdd(coins, CoinsForPayout(hit.PayoutValue(), Bet()));
    return coins;
}

}  // namespace game
