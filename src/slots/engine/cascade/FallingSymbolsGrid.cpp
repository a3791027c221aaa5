#include "slots/engine/cascade/FallingSymbolsGrid.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace game {
namespace {

using Type = FallingSymbolsAction::Type;

// An action made in a slot of a group's storage: constructed there, not assigned, since assigning
// its optional positions tests what the slot held before (the type is trivially destructible, so the
// slot's old action needs no end).
static_assert(std::is_trivially_destructible_v<FallingSymbolsAction>);

template <class... Arguments>
void Record(FallingSymbolsAction* slot, Arguments&&... arguments) {
    std::construct_at(slot, std::forward<Arguments>(arguments)...);
}

std::string PositionText(const SlotPosition& position) {
    return "(" + std::to_string(position.first) + ", " + std::to_string(position.second) + ")";
}

}  // namespace

FallingSymbolsGrid::FallingSymbolsGrid(const std::vector<std::int32_t>& reelSizes) {
    _cells.reserve(reelSizes.size());
    std::size_t cells = 0;
    for (const std::int32_t rows : reelSizes) {
        if (rows < 0) throw std::invalid_argument("a cascade grid cannot have a reel of " + std::to_string(rows) + " rows");
        _cells.emplace_back(static_cast<std::size_t>(rows));
        _rows.push_back(static_cast<std::size_t>(rows));
        _mostRows = std::max(_mostRows, static_cast<std::size_t>(rows));
        _firstCell.push_back(cells);
        cells += static_cast<std::size_t>(rows);
    }
    _marked.assign(cells, 0);
    _lowestMarked.assign(_cells.size(), -1);
    _emptyOnReel.assign(_cells.size(), 1);
    _emptyTop.assign(_cells.size(), -1);
    _skipLists.resize(_cells.size());
    _refills.resize(_cells.size());
}

bool FallingSymbolsGrid::Contains(const SlotPosition& position) const {
    return position.first >= 0 && position.first < ReelsCount() && position.second >= 0 &&
           position.second < RowsOnReel(position.first);
}

const SlotSymbolInstance& FallingSymbolsGrid::At(const SlotPosition& position) const {
    if (!Contains(position)) throw std::out_of_range("cell " + PositionText(position) + " lies outside the cascade grid");
    return _cells[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

FallingSymbolsAction* FallingSymbolsGrid::Begin(FallingSymbolsActionGroup& group) const {
    // Used as it is when it has room for a reel's worth of actions on every reel, as a group the
    // session made for this grid has (its least room holds the grid's tallest reel: one test, where
    // a test of every reel's room and the counts emptied cost a group some 60 instructions); laid out
    // for this grid first otherwise. Every operation writes every reel's count.
    const std::size_t reels = _rows.size();
    bool fits = group._reels.size() == reels;
    if (fits && group._leastRoom < _mostRows) [[unlikely]] {
        const FallingSymbolsActionGroup::Reel* const lists = group._reels.data();
        for (std::size_t reel = 0; reel < reels; ++reel) fits = fits && lists[reel].room >= _rows[reel];
    }
    if (!fits) [[unlikely]] {
        group._reels.resize(reels);
        group.Reserve(_rows);
        for (auto& list : group._reels) list.count = 0;
    }
    return group._actions.data();
}

// Every operation walks a reel from its bottom row up, so that its actions land in the order the
// group keeps (FallingSymbolsUtils: the row of the cell an action starts from, or of the cell it
// fills, from the bottom up); a reel's rows are distinct within one operation, so no sort is needed.
// An operation writes a reel's actions through a cursor into the group's room for the reel (a reel's
// worth, as Begin makes sure), the fall and the destroy writing every cell's and advancing only past
// those that happened, and counts them at the reel's end: every reel's count, none left as it was.

void FallingSymbolsGrid::ClearAllButAndRefill(const SlotSymbol* staying, KVSlotSymbolsProvider& provider,
                                              FallingSymbolsActionGroup& removed, FallingSymbolsActionGroup& refilled) {
    FallingSymbolsAction* const slots = Begin(removed);
    FallingSymbolsAction* const refillSlots = Begin(refilled);
    _refillsNoted = 0;  // none left from an operation that threw
    FallingSymbolsActionGroup::Reel* const lists = removed._reels.data();
    FallingSymbolsActionGroup::Reel* const refillLists = refilled._reels.data();
    std::vector<SlotSymbolInstance>* const columns = _cells.data();
    const auto reels = static_cast<std::int32_t>(_cells.size());
    // The refill of each reel notes what it leaves empty.
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        FallingSymbolsAction* const first = slots + lists[reel].first;
        FallingSymbolsAction* out = first;
        SlotSymbolInstance* const cells = columns[reel].data();
        const auto rows = static_cast<std::int32_t>(columns[reel].size());
        std::int32_t row = rows - 1;
        if (staying == nullptr) {
            // Every cell leaves.
            for (; row >= 0; --row, ++out) {
                Record(out, cells[row], Type::REMOVE, SlotPosition{reel, row}, std::nullopt);
                cells[row] = SlotSymbolInstance();
            }
            lists[reel].count = static_cast<std::uint32_t>(out - first);
            NoteRefill(reel, rows, refillLists[reel].count);
            continue;
        }
        // The lowest empty cell takes the nearest instance above it; the cell it leaves is the next
        // to fill, so one pass from the bottom with a write cursor makes the same moves. A removed
        // cell below a falling one is already empty when it falls.
        std::int32_t target = row;
        for (; row >= 0; --row) {
            auto& cell = cells[row];
            if (!staying->Equals(cell.Symbol())) {
                Record(out++, cell, Type::REMOVE, SlotPosition{reel, row}, std::nullopt);
                cell = SlotSymbolInstance();
                continue;
            }
            if (row != target) {
                Record(out++, cell, Type::MOVE, SlotPosition{reel, row}, SlotPosition{reel, target});
                cells[target] = cell;
                cell = SlotSymbolInstance();
            }
            --target;
        }
        // Every instance now lies below the rows up to target.
        lists[reel].count = static_cast<std::uint32_t>(out - first);
        NoteRefill(reel, target + 1, refillLists[reel].count);
    }
    RefillNoted(provider, refillSlots, refillLists);
}

template <class Draw>
void FallingSymbolsGrid::CheckFits(const Draw& symbolsDraw) const {
    if (static_cast<std::int32_t>(symbolsDraw.size()) != ReelsCount())
        throw std::invalid_argument("the drawn screen has " + std::to_string(symbolsDraw.size()) +
                                    " reels, the cascade grid " + std::to_string(ReelsCount()));
    // The reels' sizes from the grid's own list, without a division per reel.
    const std::size_t* const rows = _rows.data();
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel)
        if (symbolsDraw[static_cast<std::size_t>(reel)].size() > rows[reel]) [[unlikely]]
            throw std::invalid_argument("reel " + std::to_string(reel) + " of the drawn screen has " +
                                        std::to_string(symbolsDraw[static_cast<std::size_t>(reel)].size()) +
                                        " symbols for " + std::to_string(RowsOnReel(reel)) + " rows");
}

template <class Draw>
void FallingSymbolsGrid::ClearAndPlace(const Draw& symbolsDraw, FallingSymbolsActionGroup& removed,
                                       FallingSymbolsActionGroup& created) {
    FallingSymbolsAction* const removeSlots = Begin(removed);
    FallingSymbolsAction* const createSlots = Begin(created);
    FallingSymbolsActionGroup::Reel* const removeLists = removed._reels.data();
    FallingSymbolsActionGroup::Reel* const createLists = created._reels.data();
    std::vector<SlotSymbolInstance>* const columns = _cells.data();
    const auto reels = static_cast<std::int32_t>(_cells.size());
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        FallingSymbolsAction* removeOut = removeSlots + removeLists[reel].first;
        FallingSymbolsAction* createOut = createSlots + createLists[reel].first;
        const SlotSymbolInstance* const drawn = symbolsDraw[static_cast<std::size_t>(reel)].data();
        SlotSymbolInstance* const cells = columns[reel].data();
        const auto rows = static_cast<std::int32_t>(columns[reel].size());
        const auto placed = static_cast<std::int32_t>(symbolsDraw[static_cast<std::size_t>(reel)].size());
        // Placed over a cleared reel: the rows below the draw stay empty.
        _emptyOnReel[static_cast<std::size_t>(reel)] = placed < rows;
        _emptyTop[static_cast<std::size_t>(reel)] = placed < rows ? -1 : 0;
        // Every cell's REMOVE from the bottom, and the drawn rows' CREATE in the same order.
        std::int32_t row = rows - 1;
        for (; row >= placed; --row, ++removeOut) {
            Record(removeOut, cells[row], Type::REMOVE, SlotPosition{reel, row}, std::nullopt);
            cells[row] = SlotSymbolInstance();
        }
        for (; row >= 0; --row, ++removeOut, ++createOut) {
            Record(removeOut, cells[row], Type::REMOVE, SlotPosition{reel, row}, std::nullopt);
            const SlotSymbolInstance instance = drawn[row];
            cells[row] = instance;
            Record(createOut, instance, Type::CREATE, std::nullopt, SlotPosition{reel, row});
        }
        removeLists[reel].count = static_cast<std::uint32_t>(rows);
        createLists[reel].count = static_cast<std::uint32_t>(placed);
    }
}

template void FallingSymbolsGrid::CheckFits(const DrawnReels&) const;
template void FallingSymbolsGrid::CheckFits(const SlotGrid&) const;
template void FallingSymbolsGrid::ClearAndPlace(const DrawnReels&, FallingSymbolsActionGroup&, FallingSymbolsActionGroup&);
template void FallingSymbolsGrid::ClearAndPlace(const SlotGrid&, FallingSymbolsActionGroup&, FallingSymbolsActionGroup&);

void FallingSymbolsGrid::MarkHit(const KVSlotLinesHitResult& hit, const std::optional<SlotPosition>& keep) {
    // The grid's lists read once: the marks' stores could change them, as far as the compiler knows.
    const std::size_t* const rows = _rows.data();
    const std::size_t reels = _rows.size();
    const std::vector<SlotSymbolInstance>* const columns = _cells.data();
    const std::size_t* const firstCell = _firstCell.data();
    char* const marked = _marked.data();
    std::int32_t* const lowestMarked = _lowestMarked.data();
    for (const auto& position : hit.HitPositions) {
        if (keep && *keep == position) continue;
        // A negative reel or row reads as one beyond the grid.
        const auto reel = static_cast<std::size_t>(position.first), row = static_cast<std::size_t>(position.second);
        if (reel >= reels || row >= rows[reel]) [[unlikely]]
            At(position);  // throws
        if (columns[reel][row].IsEmpty()) continue;
        marked[firstCell[reel] + row] = 1;
        lowestMarked[reel] = std::max(lowestMarked[reel], static_cast<std::int32_t>(row));
    }
}

void FallingSymbolsGrid::DestroyFallAndRefill(KVSlotSymbolsProvider& provider, FallingSymbolsActionGroup& destroyed,
                                              FallingSymbolsActionGroup& fallen, FallingSymbolsActionGroup& refilled) {
    FallingSymbolsAction* const destroySlots = Begin(destroyed);
    FallingSymbolsAction* const fallSlots = Begin(fallen);
    FallingSymbolsAction* const refillSlots = Begin(refilled);
    _refillsNoted = 0;  // none left from an operation that threw
    FallingSymbolsActionGroup::Reel* const destroyLists = destroyed._reels.data();
    FallingSymbolsActionGroup::Reel* const fallLists = fallen._reels.data();
    FallingSymbolsActionGroup::Reel* const refillLists = refilled._reels.data();
    std::vector<SlotSymbolInstance>* const columns = _cells.data();
    const auto reels = static_cast<std::int32_t>(_cells.size());
    std::int32_t* const lowestMarked = _lowestMarked.data();
    char* const emptyOnReel = _emptyOnReel.data();
    std::int32_t* const emptyTop = _emptyTop.data();
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        // A full reel without a marked cell loses nothing and has nothing to fall into.
        const std::int32_t lowest = lowestMarked[reel];
        if (lowest < 0 && !emptyOnReel[reel]) {
            destroyLists[reel].count = 0;
            fallLists[reel].count = 0;
            refillLists[reel].count = 0;
            continue;
        }
        lowestMarked[reel] = -1;
        char* const marked = _marked.data() + _firstCell[static_cast<std::size_t>(reel)];
        SlotSymbolInstance* const cells = columns[reel].data();
        const auto rows = static_cast<std::int32_t>(columns[reel].size());
        FallingSymbolsAction* const destroyFirst = destroySlots + destroyLists[reel].first;
        FallingSymbolsAction* const fallFirst = fallSlots + fallLists[reel].first;
        FallingSymbolsAction* destroyOut = destroyFirst;
        FallingSymbolsAction* fallOut = fallFirst;
        // From the bottom: a marked cell is destroyed, and every instance left falls to the next cell
        // to fill (target, the lowest row not yet filled: empty, or the row itself below the lowest
        // emptied cell, where nothing moves). Every cell's actions are written, the cursors advanced
        // past those that happened; an empty cell may be written to target, which is empty too. On a
        // full reel the walk starts at the lowest marked cell: below it nothing is destroyed or moves.
        const std::int32_t start = emptyOnReel[reel] ? rows - 1 : lowest;
        std::int32_t target = start;
        for (std::int32_t row = start; row >= 0; --row) {
            const SlotSymbolInstance cell = cells[row];
            const bool destroys = marked[row] != 0;
            marked[row] = 0;
            Record(destroyOut, cell, Type::DESTROY, SlotPosition{reel, row}, std::nullopt);
            destroyOut += destroys;
            const SlotSymbolInstance left = destroys ? SlotSymbolInstance() : cell;
            const bool stays = !left.IsEmpty();
            Record(fallOut, left, Type::MOVE, SlotPosition{reel, row}, SlotPosition{reel, target});
            fallOut += stays && target != row;
            cells[row] = SlotSymbolInstance();
            cells[target] = left;
            target -= stays;
        }
        destroyLists[reel].count = static_cast<std::uint32_t>(destroyOut - destroyFirst);
        fallLists[reel].count = static_cast<std::uint32_t>(fallOut - fallFirst);
        // Every instance now lies below the rows up to target, which the refill fills.
        if (target < 0) {
            emptyOnReel[reel] = 0;
            emptyTop[reel] = 0;
            refillLists[reel].count = 0;
            continue;
        }
        NoteRefill(reel, target + 1, refillLists[reel].count);
    }
    RefillNoted(provider, refillSlots, refillLists);
}

void FallingSymbolsGrid::NoteRefill(std::int32_t reel, std::int32_t top, std::uint32_t& count) {
    const auto index = static_cast<std::size_t>(reel);
    _emptyOnReel[index] = 0;
    _emptyTop[index] = 0;
    count = 0;
    if (top == 0) return;
    auto& column = _cells[index];
    SlotSymbolInstance* const cells = column.data();
    const auto rows = static_cast<std::int32_t>(column.size());
    // The one-per-reel symbols of the full rows below, which the new ones must not repeat.
    SymbolList& skip = _skipLists[index];
    skip.clear();
    for (std::int32_t row = top; row < rows; ++row) {
        const SlotSymbol* symbol = cells[row].Symbol();
        if (symbol != nullptr && symbol->isOneInstancePerReel && std::find(skip.begin(), skip.end(), symbol) == skip.end())
            skip.push_back(symbol);
    }
    // A slot of the grid's own, one a reel: no test for room, no growth.
    _refills[_refillsNoted++] = {reel, std::span<SlotSymbolInstance>(cells, static_cast<std::size_t>(top)), &skip};
}

void FallingSymbolsGrid::RefillNoted(KVSlotSymbolsProvider& provider, FallingSymbolsAction* slots,
                                     FallingSymbolsActionGroup::Reel* lists) {
    if (_refillsNoted == 0) return;
    const std::span<const KVSlotRefillRows> refills(_refills.data(), _refillsNoted);
    _refillsNoted = 0;
    // One call for the step's reels, which the provider draws in turn, as a call per reel would.
    provider.RefillTopRowsOfReels(refills);
    for (const KVSlotRefillRows& refill : refills) {
        const std::int32_t reel = refill.reelIndex;
        const auto index = static_cast<std::size_t>(reel);
        const SlotSymbolInstance* const cells = refill.rows.data();
        FallingSymbolsAction* const first = slots + lists[index].first;
        FallingSymbolsAction* out = first;
        // Recorded from the bottom; a cell a provider left empty is walked again by the next refill.
        for (auto row = static_cast<std::int32_t>(refill.rows.size()) - 1; row >= 0; --row) {
            const SlotSymbolInstance instance = cells[row];
            if (instance.IsEmpty()) [[unlikely]] {
                _emptyOnReel[index] = 1;
                _emptyTop[index] = -1;
                continue;
            }
            Record(out++, instance, Type::CREATE, std::nullopt, SlotPosition{reel, row});
        }
        lists[index].count = static_cast<std::uint32_t>(out - first);
    }
}

}  // namespace game
