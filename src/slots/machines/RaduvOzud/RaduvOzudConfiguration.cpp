/*
 * Reads and checks the machine's own settings after the common fields, on which it depends: the
 * reel sizes bound the fixed cell and the wild amounts, and the symbols resolve the wild's name.
 * The controller relies on these checks and draws from the table without repeating them.
 */
#include "slots/machines/RaduvOzud/RaduvOzudConfiguration.h"

#include <numeric>
#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

void RaduvOzudConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const auto [fixedReel, fixedRow] = GuarantedWildPositionInSymbolsMatrix;
    // The reel count is tested first, so the third reel's size is read only if that reel exists.
    if (static_cast<std::int32_t>(reelsSizes.size()) <= fixedReel ||
        reelsSizes[static_cast<std::size_t>(fixedReel)] <= fixedRow)
        root.Child("reelsSizes").Fail("must hold the fixed wild's cell: at least three reels, two rows on the third");

    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"wildSymbol", "additionalWildsAmount"});
    const SlotConfigField wildField = machine.Required("wildSymbol");
    wildSymbolReference = GetSymbolByName(wildField.Text());
    // The next line reads through the pointer, so it relies on Fail not returning.
    if (wildSymbolReference == nullptr) wildField.Fail("\"" + wildField.Text() + "\" is not a configured symbol");
    if (wildSymbolReference->matchType != SlotSymbol::KVMatchType::WILD) wildField.Fail("must be a WILD symbol");

    const std::int32_t cells = std::accumulate(reelsSizes.begin(), reelsSizes.end(), 0);
    const SlotConfigField table = machine.Required("additionalWildsAmount");
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("must list at least one amount");
    additionalWildsAmount.clear();
    std::int64_t totalWeight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"amount", "weight"});
        AdditionalWildsAmount entry;
        const SlotConfigField amount = item.Required("amount");
        // One cell is kept for the fixed wild: a grid of five reels with three rows has 15 cells
        // and allows 0 to 14.
        entry.amount = amount.Int32(0, cells - 1);
        for (const auto& earlier : additionalWildsAmount)
            if (earlier.amount == entry.amount) amount.Fail("repeats the amount " + std::to_string(entry.amount));
        // A single weight may be 0, which keeps that amount from being drawn; the sum is 64-bit so
        // that many large weights cannot overflow it.
        entry.weight = item.Required("weight").Int32(0);
        totalWeight += entry.weight;
        additionalWildsAmount.push_back(entry);
    }
    if (totalWeight == 0) table.Fail("has no weight: nothing could be drawn from it");
}

}  // namespace game
