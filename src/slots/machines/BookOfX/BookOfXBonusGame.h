// BookOfX's bonus game: the active bonus symbols, in the order they became active, and one round's
// bonus part. A round that wins free spins adds a symbol drawn by weight among those not yet active
// (SINGLE_SYMBOL_ON_FIRST_BONUS_HIT only while none is active, ADDITIONAL_SYMBOL_EVERY_BONUS_HIT
// every time); while symbols are active every round has a bonus part in which each symbol active
// before the round expands over the reels that show it in an open row, when its payout for that many
// reels is above 0. The last free spin of a chain (1 left, no retrigger) clears the set after its
// part is built. A draw whose candidates all weigh 0, or with none left, adds nothing. The set is kept
// between rounds; the controller clears it at the start of every paid spin. One controller's, on its
// thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/services/Random.h"
#include "slots/machines/BookOfX/BookOfXConfiguration.h"
#include "slots/machines/BookOfX/BookOfXRoundResult.h"

namespace game {

class BookOfXBonusGame {
public:
    BookOfXBonusGame(const BookOfXConfiguration& configuration, platform::Random& random)
        : configuration(&configuration), type(configuration.Type()), _random(&random) {}

    const BookOfXConfiguration* configuration;
    BonusGameType type;

    std::size_t ActiveSymbolsCount() const { return _activeBonusSymbols.size(); }
    const std::vector<const SlotSymbol*>& ActiveBonusSymbols() const { return _activeBonusSymbols; }
    void ClearActiveSymbols() { _activeBonusSymbols.clear(); }

    // Fills the round's bonus part, or leaves it out when the round has none. freeSpins: the free spins
    // left including this round (0 for the paid round); addedFreeSpins: what this round won. Throws
    // std::logic_error for a type this game does not play.
    void GetBonusRound(BookOfXRoundResult& round, const BookOfXLines& availableLines,
                       std::span<const std::int32_t> forbiddenLinesIndexes, std::int64_t freeSpins,
                       std::int32_t addedFreeSpins, const SlotGrid& symbols);
    // A symbol not yet active, drawn by weight and made active; none when no candidate can be drawn.
    const SlotSymbol* DrawNewSymbol();
    // The expansions of the active symbols not added in this round, into the part.
    void CalculateSymbolsExpansion(BookOfXBonusGameResult& part, const SlotGrid& symbols,
                                   std::span<const std::int32_t> forbiddenLinesIndexes) const;

private:
    bool IsActive(const SlotSymbol* symbol) const;

    platform::Random* _random;
    std::vector<const SlotSymbol*> _activeBonusSymbols;
};

}  // namespace game
