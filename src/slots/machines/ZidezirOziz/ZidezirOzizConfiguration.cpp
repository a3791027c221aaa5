/*
 * Reads ZidezirOziz's own settings: the bonus purchase check runs first, then the "machine"
 * section is checked against its one expected key and its cards are read into bonusGameConfig.
 */
#include "slots/machines/ZidezirOziz/ZidezirOzizConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/CardFlipBonusGameFile.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void ZidezirOzizConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGameConfig"});
    bonusGameConfig = ReadCardFlipBonusGame(machine.Required("bonusGameConfig"));
}

}  // namespace game
