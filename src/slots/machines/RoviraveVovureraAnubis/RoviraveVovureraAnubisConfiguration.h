// RoviraveVovureraAnubis's configuration: the common machine fields (a cluster machine) plus, from the
// file's "machine" section, its four symbols (all symbols of the file): the jackpot scatter, whose
// payouts also fix the count that makes a jackpot and the label's value; the X wild placed on one cell
// of every free spin; the bonus scatter that pays free spins and that a bought round places; and the
// free spins' multiplier symbol with its weighted values, each adding to or multiplying the free-spin
// multiplier. Refused at load, naming the field: fewer than five reels, unequal reels or fewer than 2
// rows; a missing or unknown symbol; an X that is not a wild; bonus or jackpot symbols that are not
// scatters (the bonus one paying FREE_SPINS); a multiplier symbol that is not a CUSTOM scatter with a
// payout of at least 1 at every count; an empty value list or one whose weights are all 0; one value
// twice for a type; and a file without the free spins' weight table ("freeSpins").
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

enum class MultiplierType : std::int32_t { ADD = 0, MULTIPLY = 1 };

// The multiplier symbol of the free spins and the values it may be given, each by its weight.
struct RoviraveVovureraAnubisMultiplierSlotSymbol {
    struct MultiplierSymbolConfig {
        std::int32_t weight = 1;
        ::game::MultiplierType multiplierType = ::game::MultiplierType::ADD;
        std::int32_t multiplier = 1;
        std::int32_t Weight() const { return weight; }
        ::game::MultiplierType MultiplierType() const { return multiplierType; }
        std::int32_t Multiplier() const { return multiplier; }
    };

    const SlotSymbol* symbol = nullptr;
    std::vector<MultiplierSymbolConfig> multiplierSymbolConfigs;
    const std::vector<MultiplierSymbolConfig>& MultiplierSymbolConfigs() const { return multiplierSymbolConfigs; }
};
using MultiplierSymbolConfig = RoviraveVovureraAnubisMultiplierSlotSymbol::MultiplierSymbolConfig;

class RoviraveVovureraAnubisConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free spins' draw, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int32_t MinReels = 5;
    static constexpr std::int32_t MinRows = 2;

    const SlotSymbol* jackpotSymbol = nullptr;
    RoviraveVovureraAnubisMultiplierSlotSymbol multiplierSymbol;
    const SlotSymbol* xSymbol = nullptr;
    const SlotSymbol* bonusGameSymbol = nullptr;

    const SlotSymbol* JackpotSymbol() const { return jackpotSymbol; }
    const RoviraveVovureraAnubisMultiplierSlotSymbol& MultiplierSymbol() const { return multiplierSymbol; }
    const SlotSymbol* XSymbol() const { return xSymbol; }
    const SlotSymbol* BonusGameSymbol() const { return bonusGameSymbol; }

    // Not one multiplier value twice within a type; an empty list passes.
    static bool IsMultiplierSymbolsConfigurationValid(const std::vector<MultiplierSymbolConfig>& configs);

    // The loader's hook: "machine": {"jackpotSymbol": name, "xSymbol": name, "bonusGameSymbol": name,
    // "multiplierSymbol": name, "multiplierSymbolConfigs": [{"weight": 0.., "multiplierType": "ADD" or
    // "MULTIPLY", "multiplier": 1..}, ...]}.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
