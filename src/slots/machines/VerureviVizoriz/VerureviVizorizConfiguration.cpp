/*
 * Fills the three wild kinds from the machine section after checking the file's general shape. One
 * local reader handles each kind and hands back the field with the symbol's name, so that the
 * later comparison between kinds can report its failure at that field.
 */
#include "slots/machines/VerureviVizoriz/VerureviVizorizConfiguration.h"

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void VerureviVizorizConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    RequireGrid(root, *this, Reels, Rows);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"singleWildSymbol", "doubleWildSymbol", "tripleWildSymbol"});
    const auto read = [&](const char* key, VerureviVizorizWildSymbolConfig& into) {
        const SlotConfigField kind = machine.Required(key);
        kind.ExpectObject({"wildSymbol", "multiplier", "stickyWildSprite"});
        const SlotConfigField name = kind.Required("wildSymbol");
        into.wildSymbol = GetSymbolByName(name.Text());
        if (into.wildSymbol == nullptr) name.Fail("\"" + name.Text() + "\" is not a symbol of this machine");
        // Zero is accepted: such a wild still counts and sticks but adds nothing to the round
        // multiplier.
        into.multiplier = kind.Required("multiplier").Int32(0, HighestMultiplier);
        into.stickyWildSprite = kind.TextOr("stickyWildSprite", "");
        return name;
    };
    read("singleWildSymbol", singleWildSymbol);
    const SlotConfigField doubleName = read("doubleWildSymbol", doubleWildSymbol);
    const SlotConfigField tripleName = read("tripleWildSymbol", tripleWildSymbol);
    // The controller tells the kinds apart by symbol pointer. Two kinds sharing a symbol would
    // both count the same cell, and only the first could ever turn sticky.
    if (doubleWildSymbol.wildSymbol == singleWildSymbol.wildSymbol)
        doubleName.Fail("must be another symbol than the single wild's");
    if (tripleWildSymbol.wildSymbol == singleWildSymbol.wildSymbol ||
        tripleWildSymbol.wildSymbol == doubleWildSymbol.wildSymbol)
        tripleName.Fail("must be another symbol than the single and the double wild's");
}

}  // namespace game
