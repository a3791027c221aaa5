// Duduzuv's configuration: the common machine fields and the bonus game's multipliers, read from the
// file's "machine" section as {"multipliers": [{"multiplierValue": integer >= 0, "multiplierImage":
// picture, "weight": integer >= 0}, ...]}. The loader refuses an empty list, a list whose weights are
// all 0, a negative or repeated value, and a file that switches bonus purchase on (the machine sells
// no bonus games). Every round draws from the base weights, so the file needs no free-spin table.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class PiratesBonusGameConfiguration {
public:
    class PiratesBonusGameMultiplierConfig {
    public:
        PiratesBonusGameMultiplierConfig(std::int32_t value, std::string image, std::int32_t weight)
            : multiplierValue(value), multiplierImage(std::move(image)), weight(weight) {}
        std::int32_t MultiplierValue() const { return multiplierValue; }
        const std::string& MultiplierImage() const { return multiplierImage; }
        std::int32_t Weight() const { return weight; }

    private:
        std::int32_t multiplierValue;
        std::string multiplierImage;
        std::int32_t weight;
    };

    // Throws SlotConfigError naming the field of the first fault.
    static PiratesBonusGameConfiguration Read(const SlotConfigField& multipliers);

    const std::vector<PiratesBonusGameMultiplierConfig>& Multipliers() const { return multipliers; }
    // Throws std::out_of_range for a value that is not configured.
    const PiratesBonusGameMultiplierConfig& GetMultiplierConfigByValue(std::int32_t value) const;

private:
    std::vector<PiratesBonusGameMultiplierConfig> multipliers;
    std::map<std::int32_t, std::size_t> _multipliersDict;
};

class PiratesConfiguration : public BaseSlotConfig {
public:
    PiratesBonusGameConfiguration bonusGameConfiguration;

    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
