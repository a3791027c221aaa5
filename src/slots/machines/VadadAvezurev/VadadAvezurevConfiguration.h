// VadadAvezurev's configuration: the common machine fields plus two weighted tables of round
// multipliers, one for the paid round and one for the free-spin rounds. Read from the file's
// "machine" section; the loader refuses a table that is empty or whose weights are all 0 (no round
// could draw), a negative weight, and a negative multiplier (it would take coins). The machine sells
// no bonus games.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct VadadAvezurevRoundMultiplier {
    // How the reveal looks and sounds. HUGE_ is "HUGE" in the files (the C library defines HUGE).
    enum class Type { SMALL = 0, MEDIUM = 1, BIG = 2, HUGE_ = 3 };
    static constexpr Type Types[] = {Type::SMALL, Type::MEDIUM, Type::BIG, Type::HUGE_};

    std::string verboseName;
    std::int32_t multiplier = 1;
    std::int32_t weight = 0;
    Type multiplierType = Type::SMALL;

    std::int32_t Multiplier() const { return multiplier; }
    std::int32_t Weight() const { return weight; }
    Type MultiplierType() const { return multiplierType; }
    // The editor label: "x{0}  {1}  w:{2}" with the multiplier, the type's name and the weight.
    void VerboseNameSetter();
};

const char* TypeName(VadadAvezurevRoundMultiplier::Type type);

class VadadAvezurevConfiguration : public BaseSlotConfig {
public:
    std::vector<VadadAvezurevRoundMultiplier> roundMultipliers;
    std::vector<VadadAvezurevRoundMultiplier> freeSpinsMultipliers;

    const std::vector<VadadAvezurevRoundMultiplier>& RoundMultipliers() const { return roundMultipliers; }
    const std::vector<VadadAvezurevRoundMultiplier>& FreeSpinsMultipliers() const { return freeSpinsMultipliers; }

    // The loader's hook. "machine": {"roundMultipliers": [...], "freeSpinsMultipliers": [...]}, each
    // entry {"multiplier": >= 0, "weight": >= 0, "multiplierType": "SMALL" | "MEDIUM" | "BIG" | "HUGE",
    // "verboseName": optional (the editor label is made when absent)}; bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
