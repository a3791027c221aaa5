/*
 * Reuses rounds and changes left from earlier games: the lists do not shrink, and a count marks
 * how many entries are live.
 */
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameResult.h"

namespace game {

GNBonusGameResult::RoundState::SymbolStateChange& GNBonusGameResult::RoundState::AddChange() {
    if (_changesCount == _changes.size()) _changes.emplace_back();
    auto& change = _changes[_changesCount++];
    // Only these two are reset; the caller sets the other fields, which may still hold old values.
    change.AffectorSymbolPositions.clear();
    change.IsSymbolInitialization = false;
    return change;
}

void GNBonusGameResult::Clear(std::int64_t bet) {
    _roundsCount = 0;
    BetValue = bet;
    FinalMultiplier = 0;
    _board.Clear();
}

GNBonusGameResult::RoundState& GNBonusGameResult::NewRound() {
    // Growing may move the list, which ends references to earlier rounds.
    if (_roundsCount == _rounds.size()) _rounds.emplace_back();
    auto& round = _rounds[_roundsCount++];
    round.ClearChanges();
    round.FreeSpins = 0;
    round.Multiplier = 0;
    round.SymbolsCount = 0;
    return round;
}

}  // namespace game
