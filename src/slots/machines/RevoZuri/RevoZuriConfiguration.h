// RevoZuri's configuration: the common machine fields plus the two weighted tables of the multipliers
// a landing wild draws, one for the paid game and one for free spins. Read from the file's "machine"
// section; the tables must be of one length, each without a repeated multiplier, and the file must
// hold the free-spin weight table ("freeSpins") beside the base one.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class RevoZuriConfiguration : public BaseSlotConfig {
public:
    struct RevoZuriWildMultiplier {
        RevoZuriWildMultiplier() = default;
        explicit RevoZuriWildMultiplier(std::int32_t multiplier_) : multiplier(multiplier_) {}
        RevoZuriWildMultiplier(std::int32_t multiplier_, std::int32_t weight_) : multiplier(multiplier_), weight(weight_) {}
        std::int32_t multiplier = 1;
        std::int32_t weight = 1;
        std::int32_t Multiplier() const { return multiplier; }
        std::int32_t Weight() const { return weight; }
    };

    static constexpr const char* FreeSpinsProvider = "freeSpins";

    std::vector<RevoZuriWildMultiplier> normalGameWildMultipliers;
    std::vector<RevoZuriWildMultiplier> bonusGameWildMultipliers;
    const std::vector<RevoZuriWildMultiplier>& NormalGameWildMultipliers() const { return normalGameWildMultipliers; }
    const std::vector<RevoZuriWildMultiplier>& BonusGameWildMultipliers() const { return bonusGameWildMultipliers; }

    // Whether a table passes: not empty, no multiplier twice, and of the other table's length.
    bool ValidateWildMultipliers(bool bonusGame) const;

    // The loader's hook. "machine": {"normalGameWildMultipliers": [...], "bonusGameWildMultipliers":
    // [...]}, each [{"multiplier": >= 1, "weight": >= 0}, ...] with a weight above 0 somewhere.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
