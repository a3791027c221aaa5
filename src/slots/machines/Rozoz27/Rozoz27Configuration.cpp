/*
 * Checks this machine's demands on the configuration file and reads its optional multiplier caps.
 */
#include "slots/machines/Rozoz27/Rozoz27Configuration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void Rozoz27Configuration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    // The free-spin table is demanded above this return, so a file without the section is still
    // checked for it. The caps are independent: setting only BonusGameMaxMultiplier to 50 leaves
    // the paid cap at 5.
    if (!root.Has("machine")) return;
    const SlotConfigField machine = root.Child("machine");
    machine.ExpectObject({"StandardGameMaxMultiplier", "BonusGameMaxMultiplier"});
    if (machine.Has("StandardGameMaxMultiplier"))
        StandardGameMaxMultiplier = machine.Child("StandardGameMaxMultiplier").Int32(1, HighestCap);
    if (machine.Has("BonusGameMaxMultiplier"))
        BonusGameMaxMultiplier = machine.Child("BonusGameMaxMultiplier").Int32(1, HighestCap);
}

}  // namespace game
