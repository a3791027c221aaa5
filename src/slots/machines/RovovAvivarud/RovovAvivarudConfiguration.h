// RovovAvivarud's configuration: the common machine fields plus the run length of its symbol draw
// ("machine": {"consecutiveSameSymbolsAmount": k}, 3 unless set). A run length whose strips would be
// too short for a reel (2s − 2 > k × (⌊s / k⌋ + 1) for s rows) and a draw table that leaves a reel only
// one-per-reel symbols (a run could never end) are refused at load. The file must hold the free-spin
// weight table beside the base one, and the machine sells no bonus games.
#pragma once

#include <cstdint>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class RovovAvivarudConfiguration : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";

    std::int32_t consecutiveSameSymbolsAmount = 3;

    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
