// One BookOfX round: the screen, its line hits, its scatter hits (the books' free spins as one
// FREE_SPINS scatter hit appended after the checker's), and the bonus part while bonus symbols are
// active or come into play: the symbols added in this round, those active before it, the pay lines in
// play, the rows closed this round and every active symbol's expansion (its payout for the number of
// reels that show it, times the lines in play). The round wins its base coins plus the expansions'
// sum × bet / 100, truncated once, in checked arithmetic. Results are pooled: a reused one keeps the
// storage of its lists.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

using BookOfXLines = std::vector<std::vector<std::int32_t>>;

class BookOfXBonusGameResult {
public:
    struct ExpandedSymbol {
        const SlotSymbol* Symbol = nullptr;
        // In percent of the bet.
        std::int64_t WonCoins = 0;
        // Ascending.
        std::vector<std::int32_t> ReelsIndexes;
    };

    std::vector<const SlotSymbol*> AddedBonusSymbols;
    std::vector<const SlotSymbol*> ActiveBonusSymbols;
    std::span<const ExpandedSymbol> ExpandedSymbols() const { return {_expanded.data(), _expandedCount}; }
    const BookOfXLines& AvailableLines() const { return *_availableLines; }
    std::span<const std::int32_t> ForbiddenLinesIndexes() const { return _forbidden; }

    // The sum of the expansions' wins, in percent of the bet.
    std::int64_t ExpandedWonCoins() const;

    // For the bonus game.
    void Reset(const BookOfXLines& availableLines, std::span<const std::int32_t> forbidden) {
        AddedBonusSymbols.clear();
        ActiveBonusSymbols.clear();
        _expandedCount = 0;
        _availableLines = &availableLines;
        _forbidden = forbidden;
    }
    // A new last expansion, its reels empty.
    ExpandedSymbol& AddExpansion() {
        if (_expandedCount == _expanded.size()) _expanded.emplace_back();
        auto& expansion = _expanded[_expandedCount++];
        expansion.ReelsIndexes.clear();
        return expansion;
    }
    void DropLastExpansion() { --_expandedCount; }

private:
    inline static const BookOfXLines NoLines;
    std::vector<ExpandedSymbol> _expanded;
    std::size_t _expandedCount = 0;
    const BookOfXLines* _availableLines = &NoLines;
    std::span<const std::int32_t> _forbidden;
};

class BookOfXRoundResult final : public BaseSlotRoundResult {
public:
    BookOfXRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasBonus = false;
    }

    // None when the round has no bonus part.
    const BookOfXBonusGameResult* BonusGameResult() const { return _hasBonus ? &_bonus : nullptr; }
    // For the bonus game: the part, now present.
    BookOfXBonusGameResult& StartBonusGameResult() {
        _hasBonus = true;
        return _bonus;
    }
    void DropBonusGameResult() { _hasBonus = false; }

    bool HasBonusGameResult() const override { return _hasBonus; }
    std::int64_t GetWonCoins() const override;
    // The common sums over the coins this class computes (kept on the first read).
    RoundTotals Totals() const override {
        (void)WonCoins();
        return CommonTotals(_hasBonus);
    }

private:
    BookOfXBonusGameResult _bonus;
    bool _hasBonus = false;
};

}  // namespace game
