/*
 * Keeps a board as a grid of indexes into a list of placed symbols, with -1 for a free cell.
 * Placing a symbol changes the grid, the list and the free count together, and Clear resets all
 * three. At is the bounds-checked lookup that FindNeighbours builds on.
 */
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameBoard.h"

#include <stdexcept>
#include <string>

namespace game {

GNBonusGameBoard::GNBonusGameBoard() {
    // Room for every cell is reserved up front, so push_back does not reallocate and the
    // references handed out stay valid until Clear.
    _instances.reserve(CellsCount);
    Clear();
}

void GNBonusGameBoard::Clear() {
    for (auto& column : _cells) column.fill(-1);
    _instances.clear();
    _freeSpaces = CellsCount;
}

const GNBonusGameBoard::SymbolInstance* GNBonusGameBoard::At(GnCell cell) const {
    if (!Inside(cell)) return nullptr;
    const auto index = _cells[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
    return index < 0 ? nullptr : &_instances[static_cast<std::size_t>(index)];
}

GNBonusGameBoard::SymbolInstance* GNBonusGameBoard::At(GnCell cell) {
    return const_cast<SymbolInstance*>(static_cast<const GNBonusGameBoard&>(*this).At(cell));
}

GNBonusGameBoard::SymbolInstance& GNBonusGameBoard::AddSymbolToRandomFreePlace(const GnBonusSymbol& symbol,
                                                                               platform::Random& random) {
    return AddSymbolAtFreePlace(symbol, random.Range(0, _freeSpaces));
}

GNBonusGameBoard::SymbolInstance& GNBonusGameBoard::AddSymbolAtFreePlace(const GnBonusSymbol& symbol, std::int32_t r) {
    std::int32_t empty = 0;
    for (std::int32_t x = 0; x < ColumnsCount; ++x)
        for (std::int32_t y = 0; y < ColumnSizes[static_cast<std::size_t>(x)]; ++y) {
            auto& cell = _cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (cell >= 0) continue;
            // Free cells are ranked from 0, column by column. With only the first cell taken, r =
            // 0 picks the second one scanned; an r beyond the free cells ends in the throw, with
            // the board unchanged.
            if (empty++ != r) continue;
            cell = static_cast<std::int8_t>(_instances.size());
            // Only the symbol's address is stored, so the symbol must outlive its place on the
            // board.
            _instances.push_back({&symbol, symbol.baseMultiplier, {x, y}});
            --_freeSpaces;
            return _instances.back();
        }
    throw std::logic_error("Could not find place for symbol on board. Free spaces left: " + std::to_string(_freeSpaces));
}

std::size_t GNBonusGameBoard::FindNeighbours(GnCell cell, Neighbours& out) const {
    std::size_t count = 0;
    const auto add = [&](GnCell at) {
        // Free and outside cells are dropped here, so out receives at most 2 + 2 + 2 = 6 entries.
        if (At(at) != nullptr) out[count++] = at;
    };
    const auto [x, y] = cell;
    const auto size = [](std::int32_t column) { return ColumnSizes[static_cast<std::size_t>(column)]; };
    if (y >= 1) add({x, y - 1});
    if (y + 1 < size(x)) add({x, y + 1});
    for (const std::int32_t side : {x - 1, x + 1}) {
        if (side < 0 || side >= ColumnsCount) continue;
        // Columns are staggered: in a shorter one beside it, cell y touches y - 1 and y. From a
        // column of 4 next to one of 3, y = 0 touches only 0 and y = 3 only 2.
        if (size(side) < size(x)) {
            if (y >= 1) add({side, y - 1});
            if (y < size(side)) add({side, y});
        } else {
            add({side, y + 1});
            add({side, y});
        }
    }
    return count;
}

}  // namespace game
