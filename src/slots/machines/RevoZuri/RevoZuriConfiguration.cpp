/*
 * Loads and checks the two weighted tables of wild multipliers. Both are read through one lambda
 * and validated afterwards, because the check of either table needs the other's length.
 */
#include "slots/machines/RevoZuri/RevoZuriConfiguration.h"

#include <set>
#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

// A failed set insertion reveals a repeat, so multipliers 2, 3, 2 fail at the second 2. The length
// test is symmetric: tables of 3 and 2 entries fail for either argument.
bool RevoZuriConfiguration::ValidateWildMultipliers(bool bonusGame) const {
    const auto& table = bonusGame ? bonusGameWildMultipliers : normalGameWildMultipliers;
    const auto& other = bonusGame ? normalGameWildMultipliers : bonusGameWildMultipliers;
    std::set<std::int32_t> seen;
    for (const auto& entry : table)
        if (!seen.insert(entry.multiplier).second) return false;
    return !table.empty() && table.size() == other.size();
}

void RevoZuriConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    (void)root.Required("symbolsProviders").Required(FreeSpinsProvider);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"normalGameWildMultipliers", "bonusGameWildMultipliers"});
    // Clearing first makes a second read replace the table instead of extending it. The argument 1
    // is the lowest multiplier accepted.
    const auto read = [&](const char* key, std::vector<RevoZuriWildMultiplier>& into) {
        const SlotConfigField field = machine.Required(key);
        into.clear();
        for (const auto& entry : ReadWeightedMultipliers(field, 1)) into.emplace_back(entry.multiplier, entry.weight);
    };
    read("normalGameWildMultipliers", normalGameWildMultipliers);
    read("bonusGameWildMultipliers", bonusGameWildMultipliers);
    // The paid table is checked first, so a difference in length is reported against it.
    for (const bool bonus : {false, true})
        if (!ValidateWildMultipliers(bonus))
            machine.Child(bonus ? "bonusGameWildMultipliers" : "normalGameWildMultipliers")
                .Fail("must not repeat a multiplier and must be as long as the other table (" +
                      std::to_string(normalGameWildMultipliers.size()) + " and " +
                      std::to_string(bonusGameWildMultipliers.size()) + " entries)");
}

}  // namespace game
