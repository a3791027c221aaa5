// ZiviVizori's configuration: the common machine fields plus the weighted table of the multipliers a
// new sticky wild of the bonus game draws. Read from the file's "machine" section; the file must hold
// the bonus game's weight table ("freeSpins") beside the base one, and reels of equal rows (the view
// places its sticky wilds by the first reel's rows).
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class ZiviVizoriConfiguration : public BaseSlotConfig {
public:
    struct WildMultiplier {
        std::int32_t multiplier = 1;
        std::int32_t weight = 1;
        std::int32_t Multiplier() const { return multiplier; }
        std::int32_t Weight() const { return weight; }
    };

    // The weight table of the bonus game's free spins, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";

    std::vector<WildMultiplier> wildMultipliers;
    const std::vector<WildMultiplier>& WildMultipliers() const { return wildMultipliers; }

    // The loader's hook. "machine": {"wildMultipliers": [{"multiplier": >= 0, "weight": >= 0}, ...]},
    // at least one entry of weight above 0. Refuses unequal reels, a missing free-spin table and
    // bonus purchase.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
