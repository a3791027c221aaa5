/*
 * Moves a list's cells to a larger heap block; the size stays as it was.
 */
#include "slots/engine/SlotPositionList.h"

#include <stdexcept>

namespace game {

void SlotPositionList::Grow(size_type cells) {
    if (cells > UINT32_MAX) throw std::length_error("a hit of more than 2^32 cells");
    // Allocated before any member changes, so a failed allocation leaves the list intact.
    auto* grown = static_cast<SlotPosition*>(::operator new(cells * sizeof(SlotPosition)));
    std::uninitialized_copy(begin(), end(), grown);
    if (OnHeap()) ::operator delete(_data);
    _data = grown;
    _capacity = static_cast<std::uint32_t>(cells);
}

}  // namespace game
