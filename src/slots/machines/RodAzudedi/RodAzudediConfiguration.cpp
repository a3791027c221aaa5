/*
 * Reads the machine's own section once the field list is checked, and reports a bad jackpot symbol
 * through the field that named it.
 */
#include "slots/machines/RodAzudedi/RodAzudediConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/CardFlipBonusGameFile.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void RodAzudediConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"jackpotSymbol", "bonusGameConfig"});
    const SlotConfigField jackpot = machine.Required("jackpotSymbol");
    // The name is looked up among the configured symbols, so those must be loaded before this
    // runs; an unknown name gives null and is refused.
    jackpotSymbol = GetSymbolByName(jackpot.Text());
    if (jackpotSymbol == nullptr) jackpot.Fail("\"" + jackpot.Text() + "\" is not a configured symbol");
    if (jackpotSymbol->matchType != SlotSymbol::KVMatchType::SCATTER)
        jackpot.Fail("must be a scatter: the jackpot counts its symbols anywhere on the screen");
    bonusGameConfig = ReadCardFlipBonusGame(machine.Required("bonusGameConfig"));
}

}  // namespace game
