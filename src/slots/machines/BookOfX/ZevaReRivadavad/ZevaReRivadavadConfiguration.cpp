/*
 * Checks the settings that this machine's fixed five-row layout depends on, after the shared book
 * settings have been read. The payout checks work on the parsed table and use the JSON field only
 * to report the entry at fault.
 */
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

void ZevaReRivadavadConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    const SlotConfigField sizes = root.Required("reelsSizes");
    for (std::size_t reel = 0; reel < reelsSizes.size(); ++reel)
        if (reelsSizes[reel] != Rows) sizes.Item(reel).Fail("every reel must have " + std::to_string(Rows) + " rows");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGameType", "scatterBookSymbolFreeSpinPayouts", "bonusDrawWeights", "tier1BonusGameLines",
                          "tier2BonusGameLines", "tier3BonusGameLines", "blankSymbol"});
    ReadBookSettings(root, machine);

    const SlotConfigField blank = machine.Required("blankSymbol");
    // The wild test below dereferences the symbol, so it relies on Fail not returning for an
    // unknown name.
    blankSymbol = GetSymbolByName(blank.Text());
    if (blankSymbol == nullptr) blank.Fail("\"" + blank.Text() + "\" is not a symbol of this machine");
    if (blankSymbol->IsWild()) blank.Fail("the blank symbol cannot be a wild");

    const SlotConfigField payouts = machine.Child("scatterBookSymbolFreeSpinPayouts");
    // Entry 0 is not checked, and a short table ends the loop early. Payouts 0, 0, 5, 10 are
    // refused at item 2.
    for (std::int32_t books = 1; books < 3 && static_cast<std::size_t>(books) < scatterBookSymbolFreeSpinPayouts.size(); ++books)
        if (scatterBookSymbolFreeSpinPayouts[static_cast<std::size_t>(books)] != 0)
            payouts.Item(static_cast<std::size_t>(books)).Fail("must be 0: free spins start with 3 books or more");
    // The range 3 to 5 matches the tier index plus 3 books that BonusGameSymbolsDraw places.
    if (BonusGamePurchaseAvailable())
        for (std::int32_t books = 3; books <= 5; ++books)
            if (FreeSpinsForBooks(books) <= 0)
                payouts.Fail("gives no free spins for " + std::to_string(books) + " books, which a bought screen holds");
}

}  // namespace game
