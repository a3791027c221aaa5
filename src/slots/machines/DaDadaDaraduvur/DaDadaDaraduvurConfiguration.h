// DaDadaDaraduvur's configuration: the common machine fields plus the number of line wilds that starts
// the bonus game and the machine's wild, one of its WILD_LINE symbols, with the looks (variants) a line
// wild is drawn in and, per look, the multipliers it may carry, each with its draw weight, read from
// the file's "machine" section. Refused at load: a grid other than 5 reels of 4 rows (the overlays are
// laid out for it), a threshold below 1, a wild that is not a WILD_LINE symbol of the file, an empty
// list of looks or of a look's multipliers, a list with no positive weight, a multiplier below 1 or
// repeated anywhere among the looks, a file without the respins' weight table ("freeSpins") and a
// file that sells bonus games.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct DaDadaDaraduvurWildSymbolMultiplier {
    std::int32_t multiplier = 1;
    std::int32_t weight = 1;
    std::int32_t Multiplier() const { return multiplier; }
    std::int32_t Weight() const { return weight; }
};

// One look of the wild.
struct DaDadaDaraduvurWildSymbolConfig {
    std::string wildSymbolImage;
    std::int32_t weight = 1;
    std::vector<DaDadaDaraduvurWildSymbolMultiplier> multipliers;
    const std::string& WildSymbolImage() const { return wildSymbolImage; }
    std::int32_t Weight() const { return weight; }
    const std::vector<DaDadaDaraduvurWildSymbolMultiplier>& Multipliers() const { return multipliers; }
};

// The machine's wild: a symbol of the file with its looks.
struct DaDadaDaraduvurWildSlotSymbol {
    const SlotSymbol* symbol = nullptr;
    std::vector<DaDadaDaraduvurWildSymbolConfig> wildSymbolVariants;
    const std::vector<DaDadaDaraduvurWildSymbolConfig>& WildSymbolVariants() const { return wildSymbolVariants; }
};

class DaDadaDaraduvurConfiguration : public BaseSlotConfig {
public:
    // The weight table of the bonus game's respins, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int32_t Reels = 5;
    static constexpr std::int32_t Rows = 4;
    // Twenty wilds of this much still fit a line's sum and a payout's product in 64 bits.
    static constexpr std::int32_t HighestMultiplier = 1000;

    std::int32_t wildsCountToFireBonusGame = 3;
    DaDadaDaraduvurWildSlotSymbol wildSymbol;

    std::int32_t WildsCountToFireBonusGame() const { return wildsCountToFireBonusGame; }
    const DaDadaDaraduvurWildSlotSymbol& WildSymbol() const { return wildSymbol; }

    // The loader's hook: "machine": {"wildsCountToFireBonusGame": 1.., "wildSymbol": WILD_LINE symbol
    // name, "wildSymbolVariants": [{"wildSymbolImage": picture, "weight": 0.., "multipliers":
    // [{"multiplier": 1..1000, "weight": 0..}, ...]}, ...]}.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
