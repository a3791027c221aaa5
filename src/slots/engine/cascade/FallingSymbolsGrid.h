// The grid a cascade session keeps from round to round: per reel a list of cells, top row first, each
// holding an instance or empty. Every change goes through the operations below, which write the
// actions the reels animate for it straight into the step's group, each reel's list already in the
// order the reels play it (bottom row first, see FallingSymbolsUtils), so the recorded steps replay
// the grid exactly. Every operation is O(cells); nothing here allocates once the groups' lists and
// the grid's scratch lists have grown.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/SymbolsProvider.h"
#include "slots/engine/cascade/FallingSymbolsActionGroup.h"

namespace game {

class FallingSymbolsGrid {
public:
    // A drawn screen, one list per reel, top row first.
    using DrawnReels = std::vector<std::span<const SlotSymbolInstance>>;

    // Every cell empty. Throws std::invalid_argument for a negative reel size.
    explicit FallingSymbolsGrid(const std::vector<std::int32_t>& reelSizes);

    std::int32_t ReelsCount() const { return static_cast<std::int32_t>(_cells.size()); }
    std::int32_t RowsOnReel(std::int32_t reel) const { return static_cast<std::int32_t>(_cells[static_cast<std::size_t>(reel)].size()); }
    bool Contains(const SlotPosition& position) const;
    // Empty cells read as empty instances.
    const SlotGrid& Cells() const { return _cells; }
    const SlotSymbolInstance& At(const SlotPosition& position) const;

    // Each operation below replaces what group held with its actions, one list per reel.

    // Removes every cell except those whose symbol matches staying, then lets the staying symbols sink
    // to the bottom of their reels, into removed (none staying removes all); then fills each reel's
    // empty cells, its top rows, into refilled. Reels from the left, cells drawn from the top: every
    // empty cell gets a symbol of size 1 drawn for its reel, never a second one-per-reel symbol of one
    // already on the reel.
    void ClearAllButAndRefill(const SlotSymbol* staying, KVSlotSymbolsProvider& provider,
                              FallingSymbolsActionGroup& removed, FallingSymbolsActionGroup& refilled);
    // A draw is DrawnReels or a SlotGrid (one list per reel, top row first).
    // Throws std::invalid_argument for a draw that does not fit the grid (another reel count, more
    // instances than rows on a reel).
    template <class Draw>
    void CheckFits(const Draw& symbolsDraw) const;
    // Removes every cell (as the clearing with none staying) into removed, then creates every drawn
    // instance at (reel, index) into created, in one walk of each reel; only after CheckFits.
    template <class Draw>
    void ClearAndPlace(const Draw& symbolsDraw, FallingSymbolsActionGroup& removed, FallingSymbolsActionGroup& created);
    // Marks the hit's cells for DestroyFallAndRefill, skipping `keep` and cells already empty. Throws
    // std::out_of_range for a position outside the grid.
    void MarkHit(const KVSlotLinesHitResult& hit, const std::optional<SlotPosition>& keep);
    // Destroys the marked cells into destroyed; then, walking up each reel from the bottom, every
    // empty cell takes the nearest instance above it, into fallen; then each reel's empty cells, its
    // top rows now, get their symbols as the clearing's refill draws them, into refilled. One walk of
    // each reel that has a marked or an empty cell, the reels from the left.
    void DestroyFallAndRefill(KVSlotSymbolsProvider& provider, FallingSymbolsActionGroup& destroyed,
                              FallingSymbolsActionGroup& fallen, FallingSymbolsActionGroup& refilled);

private:
    // Notes the refill of a reel whose empty cells are its top `top` rows (none: count 0), for
    // RefillNoted; an operation notes its reels' refills as it walks them.
    void NoteRefill(std::int32_t reel, std::int32_t top, std::uint32_t& count);
    // Draws the noted refills in one provider call and writes each reel's actions into the group's
    // slots and lists.
    void RefillNoted(KVSlotSymbolsProvider& provider, FallingSymbolsAction* slots, FallingSymbolsActionGroup::Reel* lists);
    // The group's reels emptied, each with room for a reel's worth of actions; the group's storage,
    // which its reels index.
    FallingSymbolsAction* Begin(FallingSymbolsActionGroup& group) const;

    SlotGrid _cells;
    // Per reel: its rows; the most of any reel.
    std::vector<std::size_t> _rows;
    std::size_t _mostRows = 0;
    // Per cell, reel by reel: marked for DestroyFallAndRefill.
    std::vector<char> _marked;
    // Per reel: the lowest of its marked cells' rows, -1 for none.
    std::vector<std::int32_t> _lowestMarked;
    // Per reel: it may hold an empty cell (none when 0), so that the fall and the refill pass over
    // the reels a step left full.
    std::vector<char> _emptyOnReel;
    // Per reel: the number of its top rows that are empty, every row below them full, as the clearing
    // and the fall leave it; -1 when not known (after a short placed draw, or a refill that left a cell
    // empty).
    std::vector<std::int32_t> _emptyTop;
    std::vector<std::size_t> _firstCell;
    // Per reel, the one-per-reel symbols its refill must not repeat; the refills noted, the first
    // _refillsNoted of a slot a reel.
    std::vector<SymbolList> _skipLists;
    std::vector<KVSlotRefillRows> _refills;
    std::size_t _refillsNoted = 0;
};

}  // namespace game
