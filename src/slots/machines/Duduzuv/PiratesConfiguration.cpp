/*
 * Turns the file's multiplier list into a vector in file order and a map from each value to its
 * position there. Draws go through the vector, lookups by value through the map, so both must be
 * filled together.
 */
#include "slots/machines/Duduzuv/PiratesConfiguration.h"

#include <stdexcept>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {

PiratesBonusGameConfiguration PiratesBonusGameConfiguration::Read(const SlotConfigField& table) {
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("must hold at least one multiplier");
    PiratesBonusGameConfiguration config;
    bool anyWeight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"multiplierValue", "multiplierImage", "weight"});
        const auto value = item.Required("multiplierValue").Int32(0);
        const auto weight = item.Required("weight").Int32(0);
        // Takes the size before the entry is appended, which is the index the entry will get: with
        // 2 and 3 stored, 5 maps to index 2.
        if (!config._multipliersDict.emplace(value, config.multipliers.size()).second)
            item.Child("multiplierValue").Fail("x" + std::to_string(value) + " is listed twice");
        config.multipliers.emplace_back(value, item.TextOr("multiplierImage", ""), weight);
        // Single weights of 0 are accepted as long as one entry is above 0.
        anyWeight = anyWeight || weight > 0;
    }
    if (!anyWeight) table.Fail("has no multiplier with a weight above 0");
    return config;
}

const PiratesBonusGameConfiguration::PiratesBonusGameMultiplierConfig& PiratesBonusGameConfiguration::GetMultiplierConfigByValue(
    std::int32_t value) const {
    // The map stores positions rather than pointers, so lookups stay valid when the configuration
    // is copied or moved.
    return multipliers[_multipliersDict.at(value)];
}

void PiratesConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"multipliers"});
    // Assigned after Read has returned, so a faulty list leaves the previous value untouched.
    bonusGameConfiguration = PiratesBonusGameConfiguration::Read(machine.Required("multipliers"));
}

}  // namespace game
