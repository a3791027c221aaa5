/*
 * Sums the bonus game's coins and readies its records for the next round. A flag on the round
 * decides whether the bonus counts, so old records may stay in place until the next bonus game
 * starts and clears them.
 */
#include "slots/machines/Ruvudevuv/RuvudevuvRoundResult.h"

namespace game {

// Each hit is truncated before it is multiplied: payout 25 at bet 10 gives 2 coins, and multiplier
// 3 makes that 6, not 7.
std::int64_t RuvudevuvBonusGameResults::WonCoins(std::int64_t bet) const {
    std::int64_t coins = 0;
    for (const auto& round : _finalRounds)
        for (const auto& hit : round.LineHits)
            if (hit.HitSymbol != nullptr && hit.HitSymbol->payoutType == SlotSymbol::KVPayoutType::COINS)
                coins = CheckedAdd(coins, CheckedMul(TotalMultiplier, CoinsForPayout(hit.PayoutValue, bet)));
    return coins;
}

void RuvudevuvBonusGameResults::Clear() {
    // Only the respins in use need emptying; the entries stay in the vector for AddRound to hand
    // out again.
    for (std::size_t i = 0; i < _roundsCount; ++i) _rounds[i].DrawnPremiumSymbols.clear();
    _roundsCount = 0;
    TotalMultiplier = 1;
    TotalWildsCount = 0;
    for (auto& round : _finalRounds) RecycleHits(round.LineHits, _spareLineHits);
}

// The reference holds until the next call, which may grow the vector and move its entries. All
// fields are reset because the entry may come from an earlier game.
RuvudevuvBonusGameResults::BonusGameRound& RuvudevuvBonusGameResults::AddRound() {
    if (_roundsCount == _rounds.size()) _rounds.emplace_back();
    auto& round = _rounds[_roundsCount++];
    round.DrawnPremiumSymbols.clear();
    round.MultiplierValue = 1;
    round.CollectdWildsCount = 0;
    round.RespinsLeft = 0;
    round.RespinsReset = false;
    return round;
}

void RuvudevuvRoundResult::ResetForReuse(std::int64_t bet) {
    BaseSlotRoundResult::ResetForReuse(bet);
    // Lowering the flag is enough here, as StartBonusGame clears the records.
    _hasBonusGame = false;
}

RuvudevuvBonusGameResults& RuvudevuvRoundResult::StartBonusGame() {
    _hasBonusGame = true;
    _bonusGame.Clear();
    return _bonusGame;
}

std::int64_t RuvudevuvRoundResult::GetWonCoins() const {
    return CheckedAdd(BaseSlotRoundResult::GetWonCoins(), WonBonusGameCoins());
}

}  // namespace game
