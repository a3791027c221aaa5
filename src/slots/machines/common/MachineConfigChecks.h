// Checks that machines with multiplier tables and row-based features run on their file's own
// sections when it is read, so that a file they cannot play is refused at load, naming the field,
// never at a spin.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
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

// The symbol the field names, or a refusal saying it is not a symbol of this machine.
const SlotSymbol* ReadSymbolByName(const BaseSlotConfig& config, const SlotConfigField& name);

// Refuses reels of unequal rows (under "reelsSizes"), and, with reels above 0, any other reel count.
void RequireEqualRows(const SlotConfigField& root, const BaseSlotConfig& config, std::int32_t reels = 0);

// Refuses any grid other than reels × rows (under "reelsSizes"): for machines whose overlays are laid
// out for one grid.
void RequireGrid(const SlotConfigField& root, const BaseSlotConfig& config, std::int32_t reels, std::int32_t rows);

// Refuses a weight table (its "symbolDrawWeights") with a reel on which no enabled symbol that counts
// accepts has a weight above 0: "reel N has no <what> with a weight above 0". For draws that must
// find some symbol of a kind on every reel mid-spin.
void RequireEveryReelDraws(const SlotConfigField& weights, const BaseSlotConfig& config,
                           const std::function<bool(const SlotSymbol&)>& counts, const std::string& what);

// Refuses a file that switches bonus purchase on: the machine sells no bonus games.
void RequireNoBonusPurchase(const SlotConfigField& root, const BaseSlotConfig& config);

}  // namespace game
