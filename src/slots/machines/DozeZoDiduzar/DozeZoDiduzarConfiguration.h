// DozeZoDiduzar's configuration: the common machine fields, the free-spin weight table beside the base
// one, and its two bonus wheels, read from the file's "machine" section as {"freeSpinsWheel": wheel,
// "multipliersWheel": wheel} (DidovErUBonusGameController::Read says what a wheel holds). Beyond a
// wheel's own checks the loader refuses a wheel in multi-spin mode (the screen shows each wheel's
// first spin only) and a multipliers wheel with a segment that can be drawn without a positive
// WON_COINS_MULTIPLIER (it would pay nothing for the whole chain). The machine sells no bonus games.
#pragma once

#include "slots/engine/SlotConfig.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUBonusGameController.h"

namespace game {

class SlotConfigField;

class DozeZoDiduzarConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free-spin rounds, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";

    DidovErUBonusGameController freeSpinsWheel;
    DidovErUBonusGameController multipliersWheel;

    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
