// ZedadodaRodaduzev's hexagonal board: five columns of 3, 4, 5, 4 and 3 cells (19 in all), each
// column offset by half a cell from the next, so that the board is a hexagon with three cells a side.
// A cell holds one landed symbol instance or nothing; the instances are also kept in landing order.
// The board's storage is kept when it is cleared for the next game. One game at a time; main thread
// (or one simulator worker).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/services/Random.h"
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameTypes.h"

namespace game {

// A board cell: x the column 0 to 4, y the cell within the column counted from 0.
struct GnCell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const GnCell&, const GnCell&) = default;
};

class GNBonusGameBoard {
public:
    static constexpr std::int32_t ColumnsCount = 5;
    static constexpr std::array<std::int32_t, ColumnsCount> ColumnSizes{3, 4, 5, 4, 3};
    static constexpr std::int32_t CellsCount = 19;
    // At most six neighbours a cell.
    using Neighbours = std::array<GnCell, 6>;

    struct SymbolInstance {
        const GnBonusSymbol* Symbol = nullptr;
        std::int32_t Multiplier = 0;
        GnCell Position;
    };

    GNBonusGameBoard();

    // Empties every cell, keeping the storage.
    void Clear();

    static bool Inside(GnCell cell) {
        return cell.x >= 0 && cell.x < ColumnsCount && cell.y >= 0 && cell.y < ColumnSizes[static_cast<std::size_t>(cell.x)];
    }
    // The instance in the cell, or none (none too outside the board).
    const SymbolInstance* At(GnCell cell) const;
    SymbolInstance* At(GnCell cell);
    // Every instance in landing order.
    std::span<const SymbolInstance> SymbolsList() const { return _instances; }
    std::span<SymbolInstance> MutableSymbolsList() { return _instances; }
    std::int32_t FreeSpaces() const { return _freeSpaces; }

    // A new instance of symbol, at its base multiplier, on the empty cell number r (r uniform in
    // [0, FreeSpaces)), counting columns 0 to 4 and in each the cells from 0 upwards. Throws
    // std::logic_error on a full board.
    SymbolInstance& AddSymbolToRandomFreePlace(const GnBonusSymbol& symbol, platform::Random& random);
    // The same on the empty cell number r.
    SymbolInstance& AddSymbolAtFreePlace(const GnBonusSymbol& symbol, std::int32_t r);

    // The occupied cells next to cell on the hexagon, in the board's order: the cell above, the cell
    // below, then the left column's two, then the right column's two. Gives how many it wrote.
    std::size_t FindNeighbours(GnCell cell, Neighbours& out) const;

private:
    // Index into _instances per cell, -1 when empty; [column][cell].
    std::array<std::array<std::int8_t, 5>, ColumnsCount> _cells{};
    std::vector<SymbolInstance> _instances;
    std::int32_t _freeSpaces = CellsCount;
};

}  // namespace game
