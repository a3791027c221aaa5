// Ruvudevuv's configuration: the common machine fields plus, from the file's "machine" section, the
// base game's wild, the bonus scatter that starts the bonus game, the two premium symbols of the
// bonus respins (one adds a collected wild, the other 1 to the multiplier), their minimums and caps,
// four curves read at whole numbers from 0 to their cap (each kind's chance of appearing in a
// respin and the most of it one respin shows, the latter rounded down), and the filler symbols shown
// around the premium symbols. The respins draw on no table of their own; the final spins draw on
// "finalRounds" and the respins' spinning strips on "bonusGame" (both under "symbolsProviders").
// Refused at load, naming the field: a missing or unknown symbol, a bonus symbol that is not a
// BONUS_GAME scatter, a minimum above its cap (the respins could never end), a wild cap above the
// cells, a count curve below 0, per-respin maxima of both kinds passing the cells together, no
// filler symbols, and with bonus purchase on fewer than three cells outside the first and the last
// reel or a bonus symbol that pays nothing for three (a bought screen would start no bonus game).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class RuvudevuvConfiguration : public BaseSlotConfig {
public:
    // The weight tables under "symbolsProviders" of the respins' spinning strips and of the final spins.
    static constexpr const char* BonusGameProvider = "bonusGame";
    static constexpr const char* FinalRoundsProvider = "finalRounds";
    // A bought screen holds this many bonus symbols, never on the first or the last reel.
    static constexpr std::int32_t BoughtBonusSymbols = 3;

    const SlotSymbol* standardGameWildSymbol = nullptr;
    const SlotSymbol* bonusGameSymbol = nullptr;
    const SlotSymbol* bonusGameWildSymbol = nullptr;
    std::int32_t BonusGameMinimumWildsCount = 0;
    std::int32_t BonusGameMaxWildsCount = 0;
    platform::AnimationCurve wildSymbolDropChance;
    platform::AnimationCurve maxWildSymbolsCountInRound;
    const SlotSymbol* bonusGameMultiplierSymbol = nullptr;
    std::int32_t BonusGameMinimumMultiplierValue = 1;
    std::int32_t BonusGameMaxMultiplierValue = 1;
    platform::AnimationCurve multiplierSymbolDropChance;
    platform::AnimationCurve maxMultipliersCountInDraw;
    std::vector<const SlotSymbol*> bonusGameNonWinningSymbols;

    const SlotSymbol* StandardGameWildSymbol() const { return standardGameWildSymbol; }
    const SlotSymbol* BonusGameSymbol() const { return bonusGameSymbol; }
    const SlotSymbol* BonusGameWildSymbol() const { return bonusGameWildSymbol; }
    const SlotSymbol* BonusGameMultiplierSymbol() const { return bonusGameMultiplierSymbol; }
    const std::vector<const SlotSymbol*>& BonusGameNonWinningSymbols() const { return bonusGameNonWinningSymbols; }

    // The curves sampled at 0 … their cap (index = collected wilds or current multiplier).
    const std::vector<float>& WildSymbolDropChanceByCollectedWildsCount() const { return _wildChance; }
    const std::vector<std::int32_t>& MaxWildSymbolsCountInRoundByCollectedWildsCount() const { return _wildCount; }
    const std::vector<float>& MultiplierDropChanceByMultiplierValue() const { return _multiplierChance; }
    const std::vector<std::int32_t>& MaxMultiplierSymbolsCountByMultiplierValue() const { return _multiplierCount; }

    // The cells of all reels.
    std::int32_t CellsCount() const;

    // Editor checks: the wild minimum below the cap; the cap within the cells (true without reels).
    bool ValidateMinimumWildsCount() const { return BonusGameMinimumWildsCount < BonusGameMaxWildsCount; }
    bool ValidateMaxWildsCount() const { return reelsSizes.empty() || BonusGameMaxWildsCount <= CellsCount(); }

    // Samples the four curves (run by the loader once the curves and caps are read).
    void SetupWildsConfiguration();
    void SetupMultipliersConfiguration();

    // The loader's hook: "machine": {"standardGameWildSymbol", "bonusGameSymbol", "bonusGameWildSymbol",
    // "bonusGameMultiplierSymbol": names; "bonusGameMinimumWildsCount", "bonusGameMaxWildsCount",
    // "bonusGameMinimumMultiplierValue", "bonusGameMaxMultiplierValue": integers; "wildSymbolDropChance",
    // "maxWildSymbolsCountInRound", "multiplierSymbolDropChance", "maxMultipliersCountInDraw": curves;
    // "bonusGameNonWinningSymbols": [names]}.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    std::vector<float> _wildChance;
    std::vector<std::int32_t> _wildCount;
    std::vector<float> _multiplierChance;
    std::vector<std::int32_t> _multiplierCount;
};

}  // namespace game
