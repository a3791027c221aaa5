// One symbol that mystery cells can be revealed as, with its weight in the reveal draw. Part of a
// machine's MysterySymbolsConfiguration; the symbol belongs to the machine's configuration.
#pragma once

#include <cstdint>

#include "slots/engine/SlotSymbol.h"

namespace game {

struct MysterySymbolConfig {
    const SlotSymbol* mysterySymbol = nullptr;
    std::int32_t weight = 0;

    const SlotSymbol* MysterySymbol() const { return mysterySymbol; }
    std::int32_t Weight() const { return weight; }
};

}  // namespace game
