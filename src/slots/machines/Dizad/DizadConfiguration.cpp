/*
 * Stores no values: the calls only check the file, and the free-spin table is looked up just to
 * prove it is there.
 */
#include "slots/machines/Dizad/DizadConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void DizadConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (root.Has("machine")) root.Child("machine").Fail("this machine has no settings of its own");
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    RequireNoBonusPurchase(root, *this);
}

}  // namespace game
