// VerureviVizoriz's configuration: the common machine fields plus its three wild kinds (single, double
// and triple), each a symbol of the file with the multiplier it adds and the picture of its sticky
// overlay, read from the file's "machine" section. The file must be 5 reels of 3 rows (the overlays
// are laid out for that grid), name three distinct symbols of its own, hold the free-spin weight
// table beside the base one, and sell no bonus games; anything else is refused at load.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct VerureviVizorizWildSymbolConfig {
    std::string stickyWildSprite;
    // Compared by identity with the drawn symbols.
    const SlotSymbol* wildSymbol = nullptr;
    std::int32_t multiplier = 0;
};

class VerureviVizorizConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free-spin rounds, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int32_t Reels = 5;
    static constexpr std::int32_t Rows = 3;
    // Beyond it a screen of wilds could no longer be counted in 32 bits.
    static constexpr std::int32_t HighestMultiplier = 1000;

    VerureviVizorizWildSymbolConfig singleWildSymbol;
    VerureviVizorizWildSymbolConfig doubleWildSymbol;
    VerureviVizorizWildSymbolConfig tripleWildSymbol;

    const VerureviVizorizWildSymbolConfig& SingleWildSymbol() const { return singleWildSymbol; }
    const VerureviVizorizWildSymbolConfig& DoubleWildSymbol() const { return doubleWildSymbol; }
    const VerureviVizorizWildSymbolConfig& TripleWildSymbol() const { return tripleWildSymbol; }

    // The loader's hook: "machine": {"singleWildSymbol" | "doubleWildSymbol" | "tripleWildSymbol":
    // {"wildSymbol": symbol name, "multiplier": 0..1000, "stickyWildSprite": picture}}.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
