// DuzuzuzEzazav's configuration: the common fields (pay lines, a "freeSpins" weight table beside the
// base one) plus its two multiplier ladders, the normal one for paid rounds and the bonus one for
// free-spin rounds, and the hidden code button's press pattern and promotion code. Read from the
// file's "machine" section; the loader refuses a ladder that is empty, longer than the four screens
// that show it, or holds a repeated or non-positive step, and a code button without a pattern or a
// code, each naming the field. Without a "codeButton" the button does nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class DuzuzuzEzazavConfiguration : public BaseSlotConfig {
public:
    struct DuzuzuzEzazavMultiplier {
        DuzuzuzEzazavMultiplier() = default;
        explicit DuzuzuzEzazavMultiplier(std::int32_t value) : multiplier(value) {}
        std::int32_t multiplier = 1;
        std::int32_t Multiplier() const { return multiplier; }
        bool MultiplierGraterThanZero() const { return multiplier > 0; }
    };

    // One press of the code button's pattern.
    enum class Press { Short, Long };
    struct CodeButtonSettings {
        // Groups of presses; each group completed flashes the button.
        std::vector<std::vector<Press>> pattern;
        std::string promotionCode;
    };

    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr const char* MultipliersValidationError =
        "Configuration contains duplicates or number of defined multipliers is inappropriate!";
    static constexpr std::int16_t MaxMultipliersCount = 4;

    std::vector<DuzuzuzEzazavMultiplier> normalGameMultipliers;
    std::vector<DuzuzuzEzazavMultiplier> bonusGameMultipliers;
    std::optional<CodeButtonSettings> codeButton;

    const std::vector<DuzuzuzEzazavMultiplier>& NormalGameMultipliers() const { return normalGameMultipliers; }
    const std::vector<DuzuzuzEzazavMultiplier>& BonusGameMultipliers() const { return bonusGameMultipliers; }
    const std::vector<DuzuzuzEzazavMultiplier>& Multipliers(bool bonus) const {
        return bonus ? bonusGameMultipliers : normalGameMultipliers;
    }
    // None when the file gives no code button.
    const CodeButtonSettings* CodeButton() const { return codeButton ? &*codeButton : nullptr; }

    // A ladder the machine can play: one to MaxMultipliersCount steps, all above 0, none repeated.
    static bool ValidateMultipliers(const std::vector<DuzuzuzEzazavMultiplier>& ladder);
    bool ValidateMultipliersForNormalGame() const { return ValidateMultipliers(normalGameMultipliers); }
    bool ValidateMultipliersForFreeSpins() const { return ValidateMultipliers(bonusGameMultipliers); }
    void AddMultiplier(bool bonus) { (bonus ? bonusGameMultipliers : normalGameMultipliers).emplace_back(1); }

    // The loader's hook. "machine": {"normalGameMultipliers": [n, ...], "bonusGameMultipliers": [n, ...],
    // "codeButton" (optional): {"pattern": ["SSL", "LS", ...] (S short, L long), "promotionCode": text}};
    // bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
