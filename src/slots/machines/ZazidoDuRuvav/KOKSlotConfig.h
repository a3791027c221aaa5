// ZazidoDuRuvav's configuration: the common fields (pay lines, a "freeSpins" weight table beside the
// base one) plus the wild that stays on the grid through rising free-spin rounds and the wild
// jackpot's size in bets. Read from the file's "machine" section; the loader refuses a wild that is
// not a WILD symbol of the file (only WILD symbols are counted for the jackpot) and a negative
// multiplier, each naming the field.
#pragma once

#include <cstdint>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class KOKSlotConfig : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";

    std::int64_t wildJackpotMultiplier = 0;
    const SlotSymbol* wildSymbol = nullptr;

    std::int64_t WildJackpotMultiplier() const { return wildJackpotMultiplier; }
    const SlotSymbol* WildSymbol() const { return wildSymbol; }

    // The loader's hook. "machine": {"wildSymbol": a WILD symbol's name, "wildJackpotMultiplier": n >= 0};
    // bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
