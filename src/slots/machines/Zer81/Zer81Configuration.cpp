/*
 * Checks and stores the machine's multiplier list and looks up values in it. ReadMachineSettings
 * compares the list's length with MostWildsInOneHit, so that later lookups by a hit's wild count
 * stay in range. The symbols and reel sizes must already be loaded when it runs, because that
 * limit is worked out from them.
 */
#include "slots/machines/Zer81/Zer81Configuration.h"

#include <stdexcept>
#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

std::int64_t Zer81Configuration::GetLineMultiplierByWildsCount(std::int32_t wildsCount) const {
    if (wildsCount < 0 || static_cast<std::size_t>(wildsCount) >= lineMultiplierByWildsCount.size())
        throw std::out_of_range("Zer81 has no line multiplier for " + std::to_string(wildsCount) + " wilds");
    return lineMultiplierByWildsCount[static_cast<std::size_t>(wildsCount)].LineMultiplier();
}

// Three reels of 3 rows have 9 cells, so the answer is 8; with no wild symbol it is 0 whatever the
// size.
std::int32_t Zer81Configuration::MostWildsInOneHit() const {
    bool anyWild = false;
    for (const auto& symbol : symbols) anyWild = anyWild || symbol->matchType == SlotSymbol::KVMatchType::WILD;
    if (!anyWild) return 0;
    std::int32_t cells = 0;
    for (const auto rows : ReelsSizes()) cells += rows;
    return cells > 0 ? cells - 1 : 0;
}

void Zer81Configuration::ReadMachineSettings(const SlotConfigField& root) {
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
    if (root.Required("hitChecker").Text() != "MultiwaysLineHitChecker")
        root.Child("hitChecker").Fail("must be \"MultiwaysLineHitChecker\": Zer81 is a ways machine");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"lineMultiplierByWildsCount"});
    const SlotConfigField entries = machine.Required("lineMultiplierByWildsCount");
    const std::size_t count = entries.ExpectArray();
    // Cleared first so that a second read replaces the list instead of adding to it.
    lineMultiplierByWildsCount.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = entries.Item(i);
        item.ExpectObject({"wildsCount", "lineMultiplier"});
        const auto wilds = item.Required("wildsCount").Int32(0);
        // Read by position: an entry elsewhere would pay another wild count's multiplier.
        if (wilds != static_cast<std::int32_t>(i))
            item.Child("wildsCount").Fail("is " + std::to_string(wilds) + " at position " + std::to_string(i) +
                                          ": the entries go 0, 1, 2, ... without a gap");
        lineMultiplierByWildsCount.emplace_back(wilds, item.Required("lineMultiplier").Int32(1));
    }
    // One more than the highest count, as 0 wilds needs an entry too: a limit of 8 needs 9
    // entries. A longer list is accepted.
    const auto needed = static_cast<std::size_t>(MostWildsInOneHit()) + 1;
    if (count < needed)
        entries.Fail("has " + std::to_string(count) + " entries, but a hit can hold up to " +
                     std::to_string(needed - 1) + " wilds (one entry each for 0 to " + std::to_string(needed - 1) +
                     ")");
}

}  // namespace game
