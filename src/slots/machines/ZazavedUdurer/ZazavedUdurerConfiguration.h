// ZazavedUdurer's configuration: the common machine fields and nothing of its own. The machine sells
// no bonus games, so a file that switches bonus purchase on is refused.
#pragma once

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class ZazavedUdurerConfiguration : public BaseSlotConfig {
public:
    // The loader's hook: no "machine" section, bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
