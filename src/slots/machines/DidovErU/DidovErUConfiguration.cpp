/*
 * Loads the wheel from the machine section after the bonus purchase check, so a file refused there
 * leaves the wheel as it was.
 */
#include "slots/machines/DidovErU/DidovErUConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void DidovErUConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGame"});
    bonusGame = DidovErUBonusGameController::Read(machine.Required("bonusGame"));
}

}  // namespace game
