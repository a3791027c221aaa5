/*
 * Keeps the set of active bonus symbols across rounds and writes each round's bonus part from it.
 * A round first may draw a new symbol, then copies the set into the part, then works out the
 * expansions, and on the last free spin empties the set. The order matters, since the expansions
 * read the part's list and not the set.
 */
#include "slots/machines/BookOfX/BookOfXBonusGame.h"

#include <algorithm>
#include <stdexcept>

namespace game {

bool BookOfXBonusGame::IsActive(const SlotSymbol* symbol) const {
    return std::find(_activeBonusSymbols.begin(), _activeBonusSymbols.end(), symbol) != _activeBonusSymbols.end();
}

// Picks by running subtraction over the inactive entries. With weights 5, 0 and 3 the sum is 8; a
// target of 6 drops to 1, stays at 1, then falls to -2, so the third symbol is taken. An entry of
// weight 0 cannot be picked, because the target is still above 0 when it is reached.
const SlotSymbol* BookOfXBonusGame::DrawNewSymbol() {
    const auto& weights = configuration->BonusDrawWeights();
    std::int64_t sum = 0;
    for (const auto& entry : weights)
        if (!IsActive(entry.symbol)) sum += std::max(entry.weight, 0);
    if (sum <= 0) return nullptr;
    std::int64_t target = _random->Range(1, static_cast<int>(sum) + 1);
    for (const auto& entry : weights) {
        if (IsActive(entry.symbol)) continue;
        target -= std::max(entry.weight, 0);
        if (target <= 0) {
            _activeBonusSymbols.push_back(entry.symbol);
            return entry.symbol;
        }
    }
    return nullptr;
}

void BookOfXBonusGame::GetBonusRound(BookOfXRoundResult& round, const BookOfXLines& availableLines,
                                     std::span<const std::int32_t> forbiddenLinesIndexes, std::int64_t freeSpins,
                                     std::int32_t addedFreeSpins, const SlotGrid& symbols) {
    const SlotSymbol* added = nullptr;
    switch (type) {
    case BonusGameType::SINGLE_SYMBOL_ON_FIRST_BONUS_HIT:
        if (addedFreeSpins > 0 && _activeBonusSymbols.empty()) added = DrawNewSymbol();
        break;
    case BonusGameType::ADDITIONAL_SYMBOL_EVERY_BONUS_HIT:
        if (addedFreeSpins > 0) added = DrawNewSymbol();
        break;
    default:
        throw std::logic_error("this bonus game type is not implemented");
    }
    // A paid round that wins no free spins stops here, without a bonus part.
    if (added == nullptr && freeSpins <= 0 && addedFreeSpins <= 0) return;
    // The set can still be empty in a free spin when an earlier draw found no candidate.
    if (_activeBonusSymbols.empty()) return;
    auto& part = round.StartBonusGameResult();
    part.Reset(availableLines, forbiddenLinesIndexes);
    if (added != nullptr) part.AddedBonusSymbols.push_back(added);
    // The symbol added now is left out, so it starts expanding in the next round.
    for (const auto* symbol : _activeBonusSymbols)
        if (symbol != added) part.ActiveBonusSymbols.push_back(symbol);
    CalculateSymbolsExpansion(part, symbols, forbiddenLinesIndexes);
    // freeSpins counts the current round, so 1 means none follow unless this round won more. The
    // part holds its own list of pointers, so clearing the set leaves it intact.
    if (freeSpins == 1 && addedFreeSpins == 0) _activeBonusSymbols.clear();
}

// Counts reels, not a chain from the left: a symbol on reels 0, 2 and 4 is paid as 3. With a
// payout of 50 and 10 lines in play it wins 500 percent of the bet.
void BookOfXBonusGame::CalculateSymbolsExpansion(BookOfXBonusGameResult& part, const SlotGrid& symbols,
                                                 std::span<const std::int32_t> forbiddenLinesIndexes) const {
    const auto lines = static_cast<std::int64_t>(part.AvailableLines().size());
    for (const auto* symbol : part.ActiveBonusSymbols) {
        auto& expansion = part.AddExpansion();
        for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
            const auto& cells = symbols[reel];
            for (std::size_t row = 0; row < cells.size(); ++row) {
                if (cells[row].Symbol() != symbol) continue;
                if (std::find(forbiddenLinesIndexes.begin(), forbiddenLinesIndexes.end(), static_cast<std::int32_t>(row)) !=
                    forbiddenLinesIndexes.end())
                    continue;
                expansion.ReelsIndexes.push_back(static_cast<std::int32_t>(reel));
                // One open cell is enough; going on would count the same reel twice.
                break;
            }
        }
        const std::int64_t payout =
            symbol->GetPayoutForChainHitLength(static_cast<std::int32_t>(expansion.ReelsIndexes.size()));
        if (payout <= 0) {
            part.DropLastExpansion();
            continue;
        }
        // Expansion entries are reused and keep their old symbol and win, so both must be set on
        // each one that stays.
        expansion.Symbol = symbol;
        expansion.WonCoins = CheckedMul(payout, lines);
    }
}

}  // namespace game
