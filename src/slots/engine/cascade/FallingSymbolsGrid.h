// The grid a cascade session keeps from round to round: per reel a list of cells, top row first, each
// holding an instance or empty. Every change goes through the cell operations below, which append the
// action the reels animate for it to the caller's list, so the recorded steps replay the grid exactly.
// Gravity and refill are O(cells); nothing here allocates once the caller's lists have grown.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/SymbolsProvider.h"
#include "slots/engine/cascade/FallingSymbolsAction.h"

namespace game {

class FallingSymbolsGrid {
public:
    using Actions = std::vector<FallingSymbolsAction>;

    // Every cell empty. Throws std::invalid_argument for a negative reel size.
    explicit FallingSymbolsGrid(const std::vector<std::int32_t>& reelSizes);

    std::int32_t ReelsCount() const { return static_cast<std::int32_t>(_cells.size()); }
    std::int32_t RowsOnReel(std::int32_t reel) const { return static_cast<std::int32_t>(_cells[static_cast<std::size_t>(reel)].size()); }
    bool Contains(const SlotPosition& position) const;
    // Empty cells read as empty instances.
    const SlotGrid& Cells() const { return _cells; }
    const SlotSymbolInstance& At(const SlotPosition& position) const;

    // Cell operations.
    void Remove(std::int32_t reel, std::int32_t row, Actions& actions);
    void Destroy(std::int32_t reel, std::int32_t row, Actions& actions);
    void Move(const SlotPosition& start, const SlotPosition& target, Actions& actions);
    void Create(std::int32_t reel, std::int32_t row, const SlotSymbolInstance& instance, Actions& actions);

    // Removes every cell (reels from the left, rows from the top) except those whose symbol matches
    // staying, then lets the staying symbols sink to the bottom of their reels. None removes all.
    void ClearAllBut(const SlotSymbol* staying, Actions& actions);
    // Throws std::invalid_argument for a draw that does not fit the grid (another reel count, more
    // instances than rows on a reel).
    void CheckFits(const std::vector<KVSlotDrawnReel>& symbolsDraw) const;
    // Creates every drawn instance at (reel, index), after CheckFits.
    void Place(const std::vector<KVSlotDrawnReel>& symbolsDraw, Actions& actions);
    // Destroys the hit's cells, skipping `keep` and cells already empty. Throws std::out_of_range for a
    // position outside the grid.
    void DestroyHit(const KVSlotLinesHitResult& hit, const std::optional<SlotPosition>& keep, Actions& actions);
    // Walking up each reel from the bottom, every empty cell takes the nearest instance above it.
    void Gravity(Actions& actions);
    // Reels from the left, cells from the top: every empty cell gets a symbol of size 1 drawn for its
    // reel, never a second one-per-reel symbol of one already on the reel.
    void Refill(KVSlotSymbolsProvider& provider, Actions& actions);

private:
    SlotSymbolInstance& Cell(std::int32_t reel, std::int32_t row) {
        return _cells[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
    }

    SlotGrid _cells;
    SymbolList _skipScratch;
};

}  // namespace game
