/*
 * Reads the machine's own settings, making the checks on the rest of the file before the
 * multiplier table is filled.
 */
#include "slots/machines/ZiviVizori/ZiviVizoriConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void ZiviVizoriConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    RequireEqualRows(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"wildMultipliers"});
    // Emptied first, so reading again replaces the table instead of appending to it.
    wildMultipliers.clear();
    for (const auto& entry : ReadWeightedMultipliers(machine.Required("wildMultipliers"), 0))
        wildMultipliers.push_back({entry.multiplier, entry.weight});
}

}  // namespace game
