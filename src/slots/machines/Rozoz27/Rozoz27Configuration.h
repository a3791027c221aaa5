// Rozoz27's configuration: the common machine fields plus the caps of its round multiplier, in the paid
// round (5 unless set) and in free spins (99 unless set), read from the file's optional "machine"
// section; a cap outside 1 to 99 (the counter's two digits) is refused at load. The file must hold the
// free-spin weight table beside the base one, and the machine sells no bonus games.
#pragma once

#include <cstdint>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class Rozoz27Configuration : public BaseSlotConfig {
public:
    // The weight table of the free-spin rounds, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int32_t HighestCap = 99;

    std::int32_t StandardGameMaxMultiplier = 5;
    std::int32_t BonusGameMaxMultiplier = 99;

    // The loader's hook: "machine": {"StandardGameMaxMultiplier": 1..99, "BonusGameMaxMultiplier":
    // 1..99}, both optional; a free-spin table; bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
