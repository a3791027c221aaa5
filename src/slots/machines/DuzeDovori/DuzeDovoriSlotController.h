// DuzeDovori's round. The paid round is drawn with the base weights and played as drawn; it empties
// the sticky grid. Each free spin is drawn with the free spins' weights: every wild that lands on a
// free cell stays there until the free spins end and covers whatever is drawn on its cell later; the
// lines are found on the draw with the sticky wilds laid over it, each row's multiplier is its wild
// count, a row that becomes a full row of five wilds grants FreeSpinsBonusForWildRow spins once, and
// every free-spin symbol on the screen grants one more spin. The row multipliers start at 1 in every
// paid spin, so a row that becomes full in a new bonus game always grants its spins. The view spins
// its reels with BonusGameSymbolsProvider through the free spins. Main thread (or one simulator
// worker).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/DuzeDovori/DuzeDovoriConfiguration.h"
#include "slots/machines/DuzeDovori/DuzeDovoriRoundResult.h"

namespace game {

class DuzeDovoriSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the
    // checker, or with another kind of configuration.
    DuzeDovoriSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const DuzeDovoriConfiguration& Configuration() const { return *_configuration; }
    // The sticky grid, one cell per reel row; an empty instance is a free cell.
    const SlotGrid& CurrentStickySymbols() const { return _currentStickySymbols; }
    const std::vector<std::int32_t>& RowMultipliers() const { return _rowMultipliers; }

    void Start() override;

protected:
    void Initialize() override;
    void ResetPersistentEffects() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    std::shared_ptr<const BaseSlotRoundResult> PlayNormalRound(std::int64_t bet);
    std::shared_ptr<const BaseSlotRoundResult> PlayBonusGameRound(std::int64_t bet);
    void ResetRowMultipliers();
    // The spins for rows that became full of wilds in this round.
    std::int32_t UpdateRowMultipliersArray(const SlotGrid& grid);
    static std::int32_t CountFreeSpinSymbols(const SlotGrid& grid);

    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    const DuzeDovoriConfiguration* _configuration = nullptr;
    SlotGrid _currentStickySymbols;
    std::vector<std::int32_t> _rowMultipliers;
    RoundResultPool<DuzeDovoriRoundResult> _rounds;
};

}  // namespace game
