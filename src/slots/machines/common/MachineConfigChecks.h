// Checks that machines with multiplier tables and row-based features run on their file's own
// sections when it is read, so that a file they cannot play is refused at load, naming the field,
// never at a spin.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct WeightedMultiplierEntry {
    std::int32_t multiplier = 1;
    std::int32_t weight = 1;
};

// [{"multiplier": integer >= minMultiplier, "weight": integer >= 0}, ...]: refuses an empty list and
// a list whose weights are all 0 (nothing could ever be drawn from it).
std::vector<WeightedMultiplierEntry> ReadWeightedMultipliers(const SlotConfigField& table, std::int32_t minMultiplier);

// Refuses reels of unequal rows (under "reelsSizes"), and, with reels above 0, any other reel count.
void RequireEqualRows(const SlotConfigField& root, const BaseSlotConfig& config, std::int32_t reels = 0);

// Refuses any grid other than reels × rows (under "reelsSizes"): for machines whose overlays are laid
// out for one grid.
void RequireGrid(const SlotConfigField& root, const BaseSlotConfig& config, std::int32_t reels, std::int32_t rows);

// Refuses a file that switches bonus purchase on: the machine sells no bonus games.
void RequireNoBonusPurchase(const SlotConfigField& root, const BaseSlotConfig& config);

}  // namespace game
