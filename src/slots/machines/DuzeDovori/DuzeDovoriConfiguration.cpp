/*
 * Checks the layout and sections DuzeDovori depends on, then reads its one setting of its own.
 */
#include "slots/machines/DuzeDovori/DuzeDovoriConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void DuzeDovoriConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    RequireEqualRows(root, *this, ReelsCount);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"freeSpinsBonusForWildRow"});
    // Accepts 0 to 1000 spins per newly full row; at 0 a full row raises its multiplier but grants
    // no spins.
    freeSpinsBonusForWildRow = machine.Required("freeSpinsBonusForWildRow").Int32(0, 1000);
}

}  // namespace game
