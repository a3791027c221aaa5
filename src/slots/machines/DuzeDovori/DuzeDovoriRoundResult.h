// One DuzeDovori round. A paid round is plain: its screen, its line and scatter hits, paid as usual.
// A free-spin round also carries its bonus part: the sticky wilds after the round, the screen with
// them laid over the draw (on which its lines were found), the row multipliers (a row's wild count,
// at least 1) and the free spins it won (spins for rows that became full, one per free-spin symbol);
// its scatters are not evaluated. A free-spin line wins (payout × M × bet) / 100, the product formed
// first, M the sum over the hit's cells of their rows' multipliers of 2 or more (1 when that sum is
// below 2). A product or sum that would not fit in 64 bits throws std::overflow_error.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class DuzeDovoriBonusGameRoundResults {
public:
    DuzeDovoriBonusGameRoundResults() = default;
    DuzeDovoriBonusGameRoundResults(SlotGrid stickySymbols, SlotGrid symbolsWithStickyApplied,
                                    std::vector<std::int32_t> rowMultipliers, std::int32_t additionalFreeSpins)
        : _stickySymbols(std::move(stickySymbols)), _symbolsWithStickyApplied(std::move(symbolsWithStickyApplied)),
          _rowMultipliers(std::move(rowMultipliers)), _additionalFreeSpins(additionalFreeSpins) {}

    // An empty instance is a cell without a sticky wild.
    const SlotGrid& StickySymbols() const { return _stickySymbols; }
    const SlotGrid& SymbolsWithStickyApplied() const { return _symbolsWithStickyApplied; }
    const std::vector<std::int32_t>& RowMultipliers() const { return _rowMultipliers; }
    std::int32_t AdditionalFreeSpins() const { return _additionalFreeSpins; }

private:
    friend class DuzeDovoriSlotController;
    SlotGrid _stickySymbols;
    SlotGrid _symbolsWithStickyApplied;
    std::vector<std::int32_t> _rowMultipliers;
    std::int32_t _additionalFreeSpins = 0;
};

class DuzeDovoriRoundResult final : public BaseSlotRoundResult {
public:
    DuzeDovoriRoundResult(SlotGrid grid, std::vector<KVSlotScatterHitResult> scatterHits,
                          std::vector<KVSlotLinesHitResult> lineHits,
                          std::optional<DuzeDovoriBonusGameRoundResults> bonusGameRoundResults, std::int64_t bet)
        : BaseSlotRoundResult(std::move(grid), std::move(scatterHits), std::move(lineHits), bet) {
        if (bonusGameRoundResults) {
            _bonus = std::move(*bonusGameRoundResults);
            _hasBonus = true;
        }
    }
    // An empty result for the machine's RoundResultPool.
    DuzeDovoriRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasBonus = false;
    }

    // None in a paid round.
    const DuzeDovoriBonusGameRoundResults* BonusGameRoundResults() const { return _hasBonus ? &_bonus : nullptr; }
    // The bonus part's storage, kept across reuse, marked as set.
    DuzeDovoriBonusGameRoundResults& MutableBonusPart() {
        _hasBonus = true;
        return _bonus;
    }

    bool HasBonusGameResult() const override { return _hasBonus; }
    std::int64_t WonFreeSpins() const override;
    std::int64_t GetWonCoins() const override;
    // None in a paid round.
    std::optional<std::int64_t> CalculateLineHitWildMultiplier(const KVSlotLinesHitResult& lineHit) const;
    // The line multipliers of all the round's line hits added up (a paid round's count as 0).
    std::int64_t MultipliersSum() const;

private:
    DuzeDovoriBonusGameRoundResults _bonus;
    bool _hasBonus = false;
};

}  // namespace game
