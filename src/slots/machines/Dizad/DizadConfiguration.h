// Dizad's configuration: the common machine fields and nothing of its own. The file must hold the
// free-spin weight table beside the base one, and the machine sells no bonus games, so a file that
// switches bonus purchase on is refused.
#pragma once

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class DizadConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free-spin rounds, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";

    // The loader's hook: a free-spin table, no "machine" section, bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
