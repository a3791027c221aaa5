/*
 * Checks and reads the machine's own settings, failing on the field at fault. It first tests the
 * purchase flag and reel sizes, which the common part must already have filled, so it has to run
 * after that; then it resolves symbol names to pointers and builds the weighted reveal list.
 */
#include "slots/machines/DeredAdoriridure/DeredAdoriridureConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {
namespace {

// Callers store the result unchecked, so an unknown name has to end the read in Fail, which blames
// the field that held it.
const SlotSymbol* RequireSymbol(const BaseSlotConfig& config, const SlotConfigField& field) {
    const auto name = field.Text();
    const auto* symbol = config.GetSymbolByName(name);
    if (symbol == nullptr) field.Fail("\"" + name + "\" is not a configured symbol");
    return symbol;
}

}  // namespace

void DeredAdoriridureConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
    // The sticky views are placed on a grid of five reels of three rows centred on the sticky layer.
    if (ReelsSizes().size() != Reels)
        root.Child("reelsSizes").Fail("must hold five reels: the sticky mystery views are placed on a 5 x 3 grid");
    for (const auto rows : ReelsSizes())
        if (rows != Rows)
            root.Child("reelsSizes").Fail("every reel must hold three rows: the sticky mystery views are placed on a 5 x 3 grid");
    const SlotConfigField providers = root.Required("symbolsProviders");
    (void)providers.Required(FreeSpinsProvider);

    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"mysterySymbolsProvider", "freeSpinsSymbol", "mysterySymbolScatter", "mysterySymbolLine",
                          "mysterySymbolsConfigurationsList"});
    mysterySymbolsProviderName = machine.Required("mysterySymbolsProvider").Text();
    // Only the name is kept and the draw is built from it later, so a wrong name is caught here,
    // with its field.
    if (!providers.Has(mysterySymbolsProviderName))
        machine.Child("mysterySymbolsProvider")
            .Fail("\"" + mysterySymbolsProviderName + "\" is not a weight table of \"symbolsProviders\"");
    freeSpinsSymbol = RequireSymbol(*this, machine.Required("freeSpinsSymbol"));
    mysterySymbolScatter = RequireSymbol(*this, machine.Required("mysterySymbolScatter"));
    mysterySymbolLine = RequireSymbol(*this, machine.Required("mysterySymbolLine"));

    const SlotConfigField list = machine.Required("mysterySymbolsConfigurationsList");
    const std::size_t count = list.ExpectArray();
    // Emptied first, so reading again does not append to an earlier list.
    mysterySymbolsConfiguration = {};
    // 64 bits, since two weights of 2,000,000,000 already exceed 32. Entries of zero weight stay
    // in the list: 0, 0, 5 passes with 5, while 0, 0 or an empty list leaves 0 and is refused.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = list.Item(i);
        item.ExpectObject({"mysterySymbol", "weight"});
        MysterySymbolConfig entry;
        entry.mysterySymbol = RequireSymbol(*this, item.Required("mysterySymbol"));
        entry.weight = item.Required("weight").Int32(0);
        sum += entry.weight;
        mysterySymbolsConfiguration.mysterySymbolsConfigurationsList.push_back(entry);
    }
    // Refused here rather than at the first spin's reveal draw.
    if (sum <= 0) list.Fail("needs at least one entry of positive weight");
}

}  // namespace game
