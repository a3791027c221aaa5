/*
 * Reads the machine's wild and jackpot size, after checking that bonus purchase is off and that a
 * free-spin weight table is present.
 */
#include "slots/machines/ZazidoDuRuvav/KOKSlotConfig.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void KOKSlotConfig::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"wildSymbol", "wildJackpotMultiplier"});
    const SlotConfigField wildField = machine.Required("wildSymbol");
    wildSymbol = GetSymbolByName(wildField.Text());
    // An unknown name has to be refused first, because the next check dereferences the symbol.
    if (wildSymbol == nullptr) wildField.Fail("\"" + wildField.Text() + "\" is not a configured symbol");
    if (wildSymbol->matchType != SlotSymbol::KVMatchType::WILD) wildField.Fail("must be a WILD symbol");
    // Zero is accepted and makes the jackpot worth nothing.
    wildJackpotMultiplier = machine.Required("wildJackpotMultiplier").Int(0);
}

}  // namespace game
