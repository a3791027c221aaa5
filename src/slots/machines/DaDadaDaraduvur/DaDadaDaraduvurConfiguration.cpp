/*
 * Reads the machine's own settings from its configuration and checks them while reading, so that
 * errors are reported at the field that caused them. The general requirements come first, then the
 * wild symbol, then its looks with their weights and multipliers. Checks that span several looks
 * are carried through the loop in shared variables.
 */
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurConfiguration.h"

#include <set>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void DaDadaDaraduvurConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    RequireGrid(root, *this, Reels, Rows);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"wildsCountToFireBonusGame", "wildSymbol", "wildSymbolVariants"});
    wildsCountToFireBonusGame = machine.Required("wildsCountToFireBonusGame").Int32(1);
    const SlotConfigField name = machine.Required("wildSymbol");
    // Looks among the symbols already loaded, so those must be in place before this method runs. A
    // name that is unknown and a symbol of another match type are reported alike.
    wildSymbol.symbol = GetSymbolByName(name.Text());
    if (wildSymbol.symbol == nullptr || wildSymbol.symbol->matchType != SlotSymbol::KVMatchType::WILD_LINE)
        name.Fail("\"" + name.Text() + "\" is not a WILD_LINE symbol of this machine");

    const SlotConfigField variants = machine.Required("wildSymbolVariants");
    const std::size_t count = variants.ExpectArray();
    if (count == 0) variants.Fail("must hold at least one look of the wild");
    // Cleared so that reading again replaces the looks instead of adding to them.
    wildSymbol.wildSymbolVariants.clear();
    // Declared outside the loop so that it spans all looks: with multipliers 2 and 3 in the first
    // look, a 3 in the second is reported.
    std::set<std::int32_t> seen;
    bool anyWeight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = variants.Item(i);
        item.ExpectObject({"wildSymbolImage", "weight", "multipliers"});
        DaDadaDaraduvurWildSymbolConfig variant;
        // The image may be left out and is then empty, while the weight and the multipliers are
        // required.
        variant.wildSymbolImage = item.TextOr("wildSymbolImage", "");
        variant.weight = item.Required("weight").Int32(0);
        // A single look may have weight 0. Weights 0 and 5 pass the check after the loop, while 0
        // and 0 fail it, as no look could then be chosen by weight.
        anyWeight = anyWeight || variant.weight > 0;
        const SlotConfigField multipliers = item.Required("multipliers");
        for (const auto& entry : ReadWeightedMultipliers(multipliers, 1)) {
            if (entry.multiplier > HighestMultiplier)
                multipliers.Fail("multipliers go up to " + std::to_string(HighestMultiplier));
            // A multiplier value belongs to one look only, across all of them.
            if (!seen.insert(entry.multiplier).second)
                multipliers.Fail("repeats the multiplier " + std::to_string(entry.multiplier) +
                                 " (Money symbols configuration contains duplicated multiplier values!)");
            variant.multipliers.push_back({entry.multiplier, entry.weight});
        }
        wildSymbol.wildSymbolVariants.push_back(std::move(variant));
    }
    if (!anyWeight) variants.Fail("has no look with a weight above 0");
}

}  // namespace game
