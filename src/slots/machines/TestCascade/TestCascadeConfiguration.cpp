/*
 * Reads the machine's own settings from the configuration file, resolving the bonus symbol by name
 * and refusing one of the wrong kind.
 */
#include "slots/machines/TestCascade/TestCascadeConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/CardFlipBonusGameFile.h"

namespace game {

void TestCascadeConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGameSymbol", "cardFlipBonusGame"});
    const auto bonusField = machine.Required("bonusGameSymbol");
    bonusGameSymbol = GetSymbolByName(bonusField.Text());
    if (bonusGameSymbol == nullptr) bonusField.Fail("\"" + bonusField.Text() + "\" is not a configured symbol");
    // Dereferences the symbol, so it must stay after the null check and relies on Fail not
    // returning there.
    if (bonusGameSymbol->matchType != SlotSymbol::KVMatchType::SCATTER ||
        bonusGameSymbol->payoutType != SlotSymbol::KVPayoutType::BONUS_GAME)
        bonusField.Fail("must be a scatter that pays bonus games");

    cardFlipBonusGame = ReadCardFlipBonusGame(machine.Required("cardFlipBonusGame"));
}

}  // namespace game
