// Empty lists and grids of a given shape, to be filled by index (reel grids, rows of views).
// Entries are the element type's null (default) value.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::ListUtils {

// size null (default) entries; empty for a size of 0 or less.
template <class T>
std::vector<T> CreateEmptyListOfType(int size) {
    return size > 0 ? std::vector<T>(static_cast<std::size_t>(size)) : std::vector<T>();
}

// columns lists, list c holding rowsSizes[c] null entries. Fewer row sizes than columns throws
// std::invalid_argument.
template <class T>
std::vector<std::vector<T>> CreateEmpty2DListOfType(int columns, const std::vector<int>& rowsSizes) {
    if (columns > 0 && rowsSizes.size() < static_cast<std::size_t>(columns))
        throw std::invalid_argument(std::to_string(columns) + " columns need as many row sizes, got " +
                                    std::to_string(rowsSizes.size()));
    std::vector<std::vector<T>> grid;
    for (int c = 0; c < columns; ++c) grid.push_back(CreateEmptyListOfType<T>(rowsSizes[c]));
    return grid;
}

}  // namespace game::ListUtils
