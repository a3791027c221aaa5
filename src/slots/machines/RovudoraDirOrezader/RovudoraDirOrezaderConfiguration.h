// RovudoraDirOrezader's configuration: the common machine fields (five reels of three rows on pay
// lines) plus, from the file's "machine" section, the shield symbol, the bonus scatter (FREE_SPINS),
// the wild and the jackpot scatter by name, the three additions to the free rounds' multiplier (a new
// sticky wild, a middle reel filled, the 3×3 large wild), and the shield variants: what a shield adds,
// whether it ends the stage, and its weight by the number of premium reels. Refused at load, naming
// the field: another grid, a bonus scatter whose payouts lack an entry for 3 to 5 premium reels, a
// jackpot symbol that is not a scatter or whose last payout is not a multiple of 100, a variant list
// without a finishing variant, a finishing variant that adds spins, weights all 0 (or none) for 3, 4
// or 5 columns, and a free-round draw ("freeSpins") or shield draw ("shields") missing, or a free-round
// draw that can put a wild on the first or the last reel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct ShieldWeight {
    std::int32_t columnsAmount = 0;
    std::int32_t weight = 0;
};

// A shield's content as a stage holds it; the picture is the configuration's, which outlives it, so
// that queuing shields copies no text.
struct FreeSpinsShield {
    std::int32_t freeSpins = 0;
    bool isFinishing = false;
    std::string_view underneathSprite;
};

class RovudoraDirOrezaderConfiguration : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr const char* ShieldsProvider = "shields";
    static constexpr std::int32_t Reels = 5;
    static constexpr std::int32_t Rows = 3;

    struct FreeSpinShieldSymbolConfig {
        std::string freeSpinsAmountSprite;
        std::vector<ShieldWeight> weightsByShieldsColumnsAmount;
        bool isFinishingSymbol = false;
        std::int32_t freeSpinsAdded = 0;

        FreeSpinsShield Shield() const { return {freeSpinsAdded, isFinishingSymbol, freeSpinsAmountSprite}; }
        // The weight of the first entry for columnsAmount; 0 without one.
        std::int32_t GetWeightByColumnsAmount(std::int32_t columnsAmount) const;
    };

    std::vector<FreeSpinShieldSymbolConfig> freeSpinsVariants;
    const SlotSymbol* freeSpinsShieldSymbol = nullptr;
    const SlotSymbol* bonusGameSymbol = nullptr;
    const SlotSymbol* wildSymbol = nullptr;
    const SlotSymbol* jackpotSymbol = nullptr;
    std::int32_t singleWildMultiplierBonus = 0;
    std::int32_t columnWildMultiplierBonus = 0;
    std::int32_t largeWildMultiplierBonus = 0;

    const std::vector<FreeSpinShieldSymbolConfig>& FreeSpinsVariant() const { return freeSpinsVariants; }
    const SlotSymbol* FreeSpinsShieldSymbol() const { return freeSpinsShieldSymbol; }
    const SlotSymbol* BonusGameSymbol() const { return bonusGameSymbol; }
    const SlotSymbol* WildSymbol() const { return wildSymbol; }
    const SlotSymbol* JackpotSymbol() const { return jackpotSymbol; }
    std::int32_t SingleWildMultiplierBonus() const { return singleWildMultiplierBonus; }
    std::int32_t ColumnWildMultiplierBonus() const { return columnWildMultiplierBonus; }
    std::int32_t LargeWildMultiplierBonus() const { return largeWildMultiplierBonus; }

    // The loader's hook: "machine": {"freeSpinsShieldSymbol", "bonusGameSymbol", "wildSymbol",
    // "jackpotSymbol": names; "singleWildMultiplierBonus", "columnWildMultiplierBonus",
    // "largeWildMultiplierBonus": integers >= 0; "freeSpinsVariants": [{"freeSpinsAmountSprite",
    // "weightsByShieldsColumnsAmount": [{"columnsAmount", "weight"}], "isFinishingSymbol",
    // "freeSpinsAdded"}]}.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
