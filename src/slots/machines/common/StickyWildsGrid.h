// The sticky grid of the machines whose free-spin wilds stay on their cells: one cell per reel row,
// an empty instance for a free cell. Sized by the reel sizes and filled in place, so once made it
// allocates nothing per round.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotSymbol.h"

namespace game {

// Every cell free, one per row of each reel.
void ResetStickyWilds(SlotGrid& sticky, const std::vector<std::int32_t>& reelsSizes);
// Every free cell takes the instance drawn there when it is a wild (WILD or WILD_LINE).
void StickNewWilds(SlotGrid& sticky, const SlotGrid& drawn);
// Every cell of the grid that has a sticky wild shows it in place of what was drawn.
void ApplyStickyWilds(const SlotGrid& sticky, SlotGrid& grid);

}  // namespace game
