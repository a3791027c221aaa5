// RaduvOzud's configuration: the common fields (pay lines, a "freeSpins" weight table beside the base
// one) plus the wild that free-spin rounds lay over the grid and the weighted table of how many extra
// wilds a free-spin round gets. Read from the file's "machine" section; the loader refuses a grid
// without the fixed wild's cell (reel 2, row 1), a wild that is no WILD symbol, and an extra-wild
// table that is empty, weighs nothing, repeats an amount or asks for a negative amount or more than
// the cells beside the fixed one, each naming the field.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class RaduvOzudConfiguration : public BaseSlotConfig {
public:
    struct AdditionalWildsAmount {
        std::int32_t amount = 1;
        std::int32_t weight = 1;
        std::int32_t Amount() const { return amount; }
        std::int32_t Weight() const { return weight; }
    };

    static constexpr const char* FreeSpinsProvider = "freeSpins";
    // The fixed wild's cell: reel 2, row 1, both from 0.
    static constexpr SlotPosition GuarantedWildPositionInSymbolsMatrix{2, 1};

    const SlotSymbol* wildSymbolReference = nullptr;
    std::vector<AdditionalWildsAmount> additionalWildsAmount;

    const SlotSymbol* WildSymbolReference() const { return wildSymbolReference; }
    const std::vector<AdditionalWildsAmount>& WildsAmount() const { return additionalWildsAmount; }

    // The loader's hook. "machine": {"wildSymbol": a WILD symbol's name,
    // "additionalWildsAmount": [{"amount": n, "weight": w}, ...]}; bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
