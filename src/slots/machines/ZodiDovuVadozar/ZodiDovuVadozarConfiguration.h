// ZodiDovuVadozar's configuration: the common line machine fields plus its prize symbols (the standard
// prize, whose bet multiplier is drawn when it lands, from one table in paid rounds and another in the
// prize respins; the payer, drawn from its own table, which in a respin adds its value to every other
// prize; four jackpot prizes of fixed multipliers), the trigger count and the respins a trigger
// grants. Read from the file's "machine" section; the loader refuses what the machine could not play:
// a multiplier table empty, all weights 0 or repeating a value, other than four jackpots, a jackpot
// multiplier twice, a prize symbol missing or given two roles, a respin reel whose weights hold only
// prize symbols (an occupied cell's replacement could find nothing), a trigger or respin count below 1,
// and bonus purchase switched on (the machine sells no bonus games).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/random/IntValueWeightPair.h"
#include "slots/engine/SlotConfig.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class SlotConfigField;

struct PrizeJackpotSymbolConfig {
    const SlotSymbol* jackpotSymbol = nullptr;
    // The label on the machine that shows this jackpot's value in coins; none in the simulator.
    platform::Ref<TextValueIncrementationAnimation> valueText;
    std::int32_t betMultiplier = 1;

    const SlotSymbol& JackpotSymbol() const { return *jackpotSymbol; }
    const platform::Ref<TextValueIncrementationAnimation>& ValueText() const { return valueText; }
    std::int32_t BetMultiplier() const { return betMultiplier; }
};

class ZodiDovuVadozarConfiguration : public BaseSlotConfig {
public:
    static constexpr std::size_t NumberOfPrizeJackpotSymbols = 4;
    // The weight table of the respins' screens.
    static constexpr const char* BonusGameProvider = "freeSpins";

    const SlotSymbol* standardPrizeSymbol = nullptr;
    std::int32_t requiredPrizeSymbolsToRunBonsGame = 6;
    std::int32_t freeSpinsAmountForBonusGameHit = 3;
    std::vector<IntValueWeightPair> normalPrizeSymbolsMultipliers;
    std::vector<IntValueWeightPair> bonusPrizeSymbolsMultipliers;
    std::vector<PrizeJackpotSymbolConfig> prizeJackpotSymbols;
    const SlotSymbol* prizePayerSymbol = nullptr;
    std::vector<IntValueWeightPair> prizePayerSymbolMultipliers;

    std::int32_t RequiredPrizeSymbolsToRunBonsGame() const { return requiredPrizeSymbolsToRunBonsGame; }
    std::int32_t FreeSpinsAmountForBonusGameHit() const { return freeSpinsAmountForBonusGameHit; }
    // Built when the file is read: the jackpot entry of a symbol, none for other symbols.
    const PrizeJackpotSymbolConfig* PrizeJackpotSymbolConfigOf(const SlotSymbol* symbol) const;
    // The standard prize, the payer, then the jackpots in list order.
    const std::vector<const SlotSymbol*>& AllPrizeSymbols() const { return _allPrizeSymbols; }
    std::vector<PrizeJackpotSymbolConfig>& MutablePrizeJackpotSymbols() { return prizeJackpotSymbols; }

    // The loader's hook. "machine": {"standardPrizeSymbol": name, "requiredPrizeSymbolsToRunBonsGame": >= 1,
    // "freeSpinsAmountForBonusGameHit": >= 1, "normalPrizeSymbolsMultipliers", "bonusPrizeSymbolsMultipliers",
    // "prizePayerSymbolMultipliers": [{"multiplier": >= 1, "weight": >= 0}, ...], "prizePayerSymbol": name,
    // "prizeJackpotSymbols": [{"jackpotSymbol": name, "betMultiplier": >= 1}, × 4]}.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    std::vector<const SlotSymbol*> _allPrizeSymbols;
};

}  // namespace game
