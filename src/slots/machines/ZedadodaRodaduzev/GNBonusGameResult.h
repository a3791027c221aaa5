// One whole ZedadodaRodaduzev board game as the round computed it: its rounds in order, each with the
// spins in hand after its spin, the capped board total after it, the symbols then on the board and
// the changes it made (landings first, then each effect's changes under one id), plus the bet, the
// final multiplier and the board as it ended. Kept by the round result and read by the presentation
// and the statistics; the lists keep their storage when the result is reused.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameBoard.h"

namespace game {

class GNBonusGameResult {
public:
    class RoundState {
    public:
        struct SymbolStateChange {
            // Changes that share an id are one step and are shown together.
            std::int32_t ChangeId = 0;
            bool IsSymbolInitialization = false;
            GnCell SymbolPosition;
            // The cells whose values cause the change; empty for a landing.
            std::vector<GnCell> AffectorSymbolPositions;
            std::int32_t PreviousValue = 0;
            std::int32_t NewValue = 0;
            const GnBonusSymbol* Symbol = nullptr;
        };

        std::int32_t FreeSpins = 0;
        std::int32_t Multiplier = 0;
        std::int32_t SymbolsCount = 0;
        std::span<const SymbolStateChange> SymbolStateChanges() const { return {_changes.data(), _changesCount}; }

        // Building: a new change at the end, its affectors empty.
        SymbolStateChange& AddChange();
        void ClearChanges() { _changesCount = 0; }

    private:
        std::vector<SymbolStateChange> _changes;
        std::size_t _changesCount = 0;
    };

    std::span<const RoundState> Rounds() const { return {_rounds.data(), _roundsCount}; }
    std::int64_t BetValue = 0;
    std::int32_t FinalMultiplier = 0;
    const GNBonusGameBoard& Board() const { return _board; }
    GNBonusGameBoard& MutableBoard() { return _board; }

    // BetValue × FinalMultiplier; throws std::overflow_error past 64 bits.
    std::int64_t WonCoins() const { return CheckedMul(BetValue, FinalMultiplier); }

    // Building, reusing the storage of an earlier game: no round, an empty board.
    void Clear(std::int64_t bet);
    // A new last round with no change yet; AddRound then sets FinalMultiplier from it once filled.
    RoundState& NewRound();
    void AddRound(const RoundState& round) { FinalMultiplier = round.Multiplier; }

private:
    std::vector<RoundState> _rounds;
    std::size_t _roundsCount = 0;
    GNBonusGameBoard _board;
};

}  // namespace game
