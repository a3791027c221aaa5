#include "slots/engine/cascade/FallingSymbolsGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {
namespace {

using Type = FallingSymbolsAction::Type;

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
        _firstCell.push_back(cells);
        cells += static_cast<std::size_t>(rows);
    }
    _marked.assign(cells, 0);
    _markedOnReel.assign(_cells.size(), 0);
    _emptyOnReel.assign(_cells.size(), 1);
    _emptyTop.assign(_cells.size(), -1);
}

bool FallingSymbolsGrid::Contains(const SlotPosition& position) const {
    return position.first >= 0 && position.first < ReelsCount() && position.second >= 0 &&
           position.second < RowsOnReel(position.first);
}

const SlotSymbolInstance& FallingSymbolsGrid::At(const SlotPosition& position) const {
    if (!Contains(position)) throw std::out_of_range("cell " + PositionText(position) + " lies outside the cascade grid");
    return _cells[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

std::vector<std::vector<FallingSymbolsAction>>& FallingSymbolsGrid::Begin(FallingSymbolsActionGroup& group) const {
    auto& byReel = group._actionsByReel;
    byReel.resize(_cells.size());
    for (auto& list : byReel) list.clear();
    return byReel;
}

// Every operation walks a reel from its bottom row up, so that its actions land in the order the
// group keeps (FallingSymbolsUtils: the row of the cell an action starts from, or of the cell it
// fills, from the bottom up); a reel's rows are distinct within one operation, so no sort is needed.

template <bool RemoveAllBut>
void FallingSymbolsGrid::Sink(const SlotSymbol* staying, FallingSymbolsActionGroup& group) {
    std::vector<FallingSymbolsAction>* const lists = Begin(group).data();
    std::vector<SlotSymbolInstance>* const columns = _cells.data();
    const auto reels = static_cast<std::int32_t>(_cells.size());
    char* const emptyOnReel = _emptyOnReel.data();
    std::int32_t* const emptyTop = _emptyTop.data();
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        if constexpr (RemoveAllBut) {
            emptyOnReel[reel] = 1;
        } else {
            // A reel without an empty cell has nothing to fall into.
            if (!emptyOnReel[reel]) continue;
        }
        auto& list = lists[reel];
        SlotSymbolInstance* const cells = columns[reel].data();
        const auto rows = static_cast<std::int32_t>(columns[reel].size());
        std::int32_t row = rows - 1;
        if constexpr (!RemoveAllBut) {
            // Nothing below the lowest empty cell moves.
            while (row >= 0 && !cells[row].IsEmpty()) --row;
            if (row < 0) {
                emptyOnReel[reel] = 0;
                emptyTop[reel] = 0;
                continue;
            }
        }
        // The lowest empty cell takes the nearest instance above it; the cell it leaves is the next to
        // fill, so one pass from the bottom with a write cursor makes the same moves. A removed cell
        // below a falling one is already empty when it falls.
        std::int32_t target = row;
        for (; row >= 0; --row) {
            auto& cell = cells[row];
            if constexpr (RemoveAllBut) {
                if (staying == nullptr || !staying->Equals(cell.Symbol())) {
                    list.emplace_back(cell, Type::REMOVE, SlotPosition{reel, row}, std::nullopt);
                    cell = SlotSymbolInstance();
                    continue;
                }
            }
            if (cell.IsEmpty()) continue;
            if (row != target) {
                list.emplace_back(cell, Type::MOVE, SlotPosition{reel, row}, SlotPosition{reel, target});
                cells[target] = cell;
                cell = SlotSymbolInstance();
            }
            --target;
        }
        // Every instance now lies below the rows up to target.
        emptyTop[reel] = target + 1;
    }
}

void FallingSymbolsGrid::ClearAllBut(const SlotSymbol* staying, FallingSymbolsActionGroup& group) { Sink<true>(staying, group); }

void FallingSymbolsGrid::CheckFits(const DrawnReels& symbolsDraw) const {
    if (static_cast<std::int32_t>(symbolsDraw.size()) != ReelsCount())
        throw std::invalid_argument("the drawn screen has " + std::to_string(symbolsDraw.size()) +
                                    " reels, the cascade grid " + std::to_string(ReelsCount()));
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel)
        if (static_cast<std::int32_t>(symbolsDraw[static_cast<std::size_t>(reel)].size()) > RowsOnReel(reel))
            throw std::invalid_argument("reel " + std::to_string(reel) + " of the drawn screen has " +
                                        std::to_string(symbolsDraw[static_cast<std::size_t>(reel)].size()) +
                                        " symbols for " + std::to_string(RowsOnReel(reel)) + " rows");
}

void FallingSymbolsGrid::Place(const DrawnReels& symbolsDraw, FallingSymbolsActionGroup& group) {
    std::vector<FallingSymbolsAction>* const lists = Begin(group).data();
    std::vector<SlotSymbolInstance>* const columns = _cells.data();
    const auto reels = static_cast<std::int32_t>(_cells.size());
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        auto& list = lists[reel];
        const SlotSymbolInstance* const drawn = symbolsDraw[static_cast<std::size_t>(reel)].data();
        SlotSymbolInstance* const cells = columns[reel].data();
        const std::size_t placed = symbolsDraw[static_cast<std::size_t>(reel)].size();
        // Placed over a cleared reel: the rows below the draw stay empty.
        _emptyOnReel[static_cast<std::size_t>(reel)] = placed < columns[reel].size();
        _emptyTop[static_cast<std::size_t>(reel)] = placed < columns[reel].size() ? -1 : 0;
        for (auto row = static_cast<std::int32_t>(placed) - 1; row >= 0; --row) {
            const SlotSymbolInstance instance = drawn[row];
            cells[row] = instance;
            list.emplace_back(instance, Type::CREATE, std::nullopt, SlotPosition{reel, row});
        }
    }
}

void FallingSymbolsGrid::MarkHit(const KVSlotLinesHitResult& hit, const std::optional<SlotPosition>& keep) {
    for (const auto& position : hit.HitPositions) {
        if (keep && *keep == position) continue;
        if (!Contains(position)) At(position);  // throws
        const auto reel = static_cast<std::size_t>(position.first), row = static_cast<std::size_t>(position.second);
        if (_cells[reel][row].IsEmpty()) continue;
        _marked[_firstCell[reel] + row] = 1;
        _markedOnReel[reel] = 1;
    }
}

void FallingSymbolsGrid::DestroyMarked(FallingSymbolsActionGroup& group) {
    std::vector<FallingSymbolsAction>* const lists = Begin(group).data();
    std::vector<SlotSymbolInstance>* const columns = _cells.data();
    const auto reels = static_cast<std::int32_t>(_cells.size());
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        if (!_markedOnReel[static_cast<std::size_t>(reel)]) continue;
        _markedOnReel[static_cast<std::size_t>(reel)] = 0;
        _emptyOnReel[static_cast<std::size_t>(reel)] = 1;
        _emptyTop[static_cast<std::size_t>(reel)] = -1;
        auto& list = lists[reel];
        char* const marked = _marked.data() + _firstCell[static_cast<std::size_t>(reel)];
        SlotSymbolInstance* const cells = columns[reel].data();
        for (auto row = static_cast<std::int32_t>(columns[reel].size()) - 1; row >= 0; --row) {
            if (!marked[row]) continue;
            marked[row] = 0;
            auto& cell = cells[row];
            list.emplace_back(cell, Type::DESTROY, SlotPosition{reel, row}, std::nullopt);
            cell = SlotSymbolInstance();
        }
    }
}

void FallingSymbolsGrid::Gravity(FallingSymbolsActionGroup& group) { Sink<false>(nullptr, group); }

void FallingSymbolsGrid::RefillTop(KVSlotSymbolsProvider& provider, std::int32_t reel, std::int32_t top,
                                   std::vector<FallingSymbolsAction>& list) {
    const auto index = static_cast<std::size_t>(reel);
    auto& column = _cells[index];
    SlotSymbolInstance* const cells = column.data();
    const auto rows = static_cast<std::int32_t>(column.size());
    _emptyOnReel[index] = 0;
    _emptyTop[index] = 0;
    if (top == 0) return;
    // The one-per-reel symbols of the full rows below, which the new ones must not repeat.
    _skipScratch.clear();
    for (std::int32_t row = top; row < rows; ++row) {
        const SlotSymbol* symbol = cells[row].Symbol();
        if (symbol != nullptr && symbol->isOneInstancePerReel &&
            std::find(_skipScratch.begin(), _skipScratch.end(), symbol) == _skipScratch.end())
            _skipScratch.push_back(symbol);
    }
    provider.RefillTopRows(reel, std::span<SlotSymbolInstance>(cells, static_cast<std::size_t>(top)), _skipScratch);
    // Recorded from the bottom; a cell a provider left empty is walked again by the next refill.
    for (std::int32_t row = top - 1; row >= 0; --row) {
        const SlotSymbolInstance instance = cells[row];
        if (instance.IsEmpty()) [[unlikely]] {
            _emptyOnReel[index] = 1;
            _emptyTop[index] = -1;
            continue;
        }
        list.emplace_back(instance, Type::CREATE, std::nullopt, SlotPosition{reel, row});
    }
}

void FallingSymbolsGrid::Refill(KVSlotSymbolsProvider& provider, FallingSymbolsActionGroup& group) {
    std::vector<FallingSymbolsAction>* const lists = Begin(group).data();
    const auto reels = static_cast<std::int32_t>(_cells.size());
    for (std::int32_t reel = 0; reel < reels; ++reel) {
        // A full reel draws nothing.
        if (!_emptyOnReel[static_cast<std::size_t>(reel)]) continue;
        auto& column = _cells[static_cast<std::size_t>(reel)];
        const std::int32_t top = _emptyTop[static_cast<std::size_t>(reel)];
        if (top >= 0) {
            RefillTop(provider, reel, top, lists[reel]);
            continue;
        }
        bool anyEmpty = false;
        _skipScratch.clear();
        for (const auto& cell : column) {
            const SlotSymbol* symbol = cell.Symbol();
            anyEmpty |= symbol == nullptr;
            if (symbol != nullptr && symbol->isOneInstancePerReel &&
                std::find(_skipScratch.begin(), _skipScratch.end(), symbol) == _skipScratch.end())
                _skipScratch.push_back(symbol);
        }
        if (!anyEmpty) {
            _emptyOnReel[static_cast<std::size_t>(reel)] = 0;
            continue;
        }
        // Drawn from the top, as the generator's order wants; recorded from the bottom.
        _createdRows.clear();
        provider.RefillReel(reel, column, _skipScratch, _createdRows);
        // A provider fills every empty cell; should one leave a cell empty, the reel is walked again.
        _emptyOnReel[static_cast<std::size_t>(reel)] =
            std::any_of(column.begin(), column.end(), [](const SlotSymbolInstance& cell) { return cell.IsEmpty(); });
        auto& list = lists[reel];
        for (auto row = _createdRows.rbegin(); row != _createdRows.rend(); ++row)
            list.emplace_back(column[static_cast<std::size_t>(*row)], Type::CREATE, std::nullopt, SlotPosition{reel, *row});
    }
}

}  // namespace game
