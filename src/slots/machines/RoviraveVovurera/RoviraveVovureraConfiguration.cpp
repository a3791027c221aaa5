/*
 * Checks the machine's own part of the file and turns it into the wild pointer and the multiplier
 * table. It works from the symbols and reel sizes of the base configuration, so those must be
 * loaded before ReadMachineSettings runs. The table is filled only after the other requirements
 * have passed.
 */
#include "slots/machines/RoviraveVovurera/RoviraveVovureraConfiguration.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

// Both public lookups go through this bounds check. With 6 entries, counts 0 to 5 are accepted;
// the reference lasts until the table is read again.
const WildMultiplier& RoviraveVovureraConfiguration::Entry(std::int32_t count) const {
    if (count < 0 || static_cast<std::size_t>(count) >= winMultiplierByWildSymbolsCount.size())
        throw std::out_of_range("no win multiplier for " + std::to_string(count) + " wilds");
    return winMultiplierByWildSymbolsCount[static_cast<std::size_t>(count)];
}

void RoviraveVovureraConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    RequireEqualRows(root, *this);
    _wildSymbol = nullptr;
    for (const auto& symbol : Symbols())
        if (symbol->IsWild()) {
            // Points into the symbol list, which keeps ownership.
            _wildSymbol = symbol.get();
            break;
        }
    if (_wildSymbol == nullptr) root.Child("symbols").Fail("needs a WILD or WILD_LINE symbol: the bonus game adds one");

    const SlotConfigField providers = root.Required("symbolsProviders");
    (void)providers.Required(BonusGameProvider);
    // The paid game replaces a reel's second free-spins symbol by a one-row symbol of another kind.
    RequireEveryReelDraws(
        providers.Required("base").Required("symbolDrawWeights"), *this,
        [](const SlotSymbol& symbol) {
            return symbol.symbolSize == 1 && symbol.payoutType != SlotSymbol::KVPayoutType::FREE_SPINS;
        },
        "one-row symbol besides the free-spins symbols");

    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"winMultiplierByWildSymbolsCount"});
    const SlotConfigField table = machine.Required("winMultiplierByWildSymbolsCount");
    // Five reels need at least 6 entries, for 0 to 5 wilds; entries beyond that are accepted and
    // read too.
    const std::size_t count = table.ExpectArray();
    // A line can hold from no wild up to one on every reel.
    if (count < ReelsSizes().size() + 1)
        table.Fail("needs an entry for every wild count from 0 to " + std::to_string(ReelsSizes().size()) + ", not " +
                   std::to_string(count));
    // Without this, a second read would append behind the old entries and the lookups would still
    // find the old ones.
    winMultiplierByWildSymbolsCount.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"multiplier", "sprite"});
        WildMultiplier entry;
        // A percentage, as the payout divides by 100: 100 leaves a line win as it is, 250 pays two
        // and a half times, 0 pays nothing.
        entry.multiplier = item.Required("multiplier").Int32(0);
        entry.sprite = item.TextOr("sprite", "");
        winMultiplierByWildSymbolsCount.push_back(std::move(entry));
    }
}

}  // namespace game
