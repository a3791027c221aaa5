// Varnhold's configuration: the common machine fields plus, from the file's "machine" section, the
// free-spin scatter and the PvP symbol (both symbols of the file), the pools of duel multipliers of
// the paid round and of the free spins (each entry a multiplier with its weight of being drawn into a
// duel and its weight of winning one), how many multipliers fight in one duel, and the partner game's
// home page that the machine's partner button opens. Refused at load, naming the field: a missing or
// unknown symbol, a free-spin symbol that is not a FREE_SPINS scatter or has no positive payout, a PvP
// symbol that is the free-spin symbol, fewer than 2 fighters, an empty pool, a multiplier repeated in
// a pool or below 1, a win weight not above 0, a pool with fewer positive draw weights than fighters
// (a duel could not be drawn), a file without the free spins' weight table ("freeSpins"), and a
// partner address that is not an http(s) address.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/random/IntValueWeightPair.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class VarnholdConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free spins' draw, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    // A 5-reel line through five duels of this much still fits a payout's product in 64 bits.
    static constexpr std::int32_t HighestMultiplier = 10000;

    struct PvpSymbolMultiplier {
        IntValueWeightPair multiplier;
        std::int32_t pvpWinWeight = 1;
        const IntValueWeightPair& Multiplier() const { return multiplier; }
        std::int32_t DrawWeight() const { return multiplier.weight; }
        std::int32_t PvpWinWeight() const { return pvpWinWeight; }
    };

    const SlotSymbol* freeSpinsSymbol = nullptr;
    const SlotSymbol* pvpSymbol = nullptr;
    std::vector<PvpSymbolMultiplier> pvpSymbolNormalGameMultipliers;
    std::vector<PvpSymbolMultiplier> pvpSymbolBonusGameMultipliers;
    std::int32_t NumberOfFightingMultipliers = 2;
    std::string partnerHomePage;

    const SlotSymbol* FreeSpinsSymbol() const { return freeSpinsSymbol; }
    const SlotSymbol* PvpSymbol() const { return pvpSymbol; }
    const std::vector<PvpSymbolMultiplier>& PvpSymbolNormalGameMultipliers() const { return pvpSymbolNormalGameMultipliers; }
    const std::vector<PvpSymbolMultiplier>& PvpSymbolBonusGameMultipliers() const { return pvpSymbolBonusGameMultipliers; }
    const std::string& PartnerHomePage() const { return partnerHomePage; }

    // Not empty and no multiplier value twice.
    static bool ValidatePvpSymbolMultipliers(const std::vector<PvpSymbolMultiplier>& pool);
    bool ValidateNormalGamePvpSymbolMultipliers() const { return ValidatePvpSymbolMultipliers(pvpSymbolNormalGameMultipliers); }
    bool ValidateBonusGamePvpSymbolMultipliers() const { return ValidatePvpSymbolMultipliers(pvpSymbolBonusGameMultipliers); }

    // The loader's hook: "machine": {"freeSpinsSymbol": name, "pvpSymbol": name,
    // "numberOfFightingMultipliers": 2.., "pvpSymbolNormalGameMultipliers" and
    // "pvpSymbolBonusGameMultipliers": [{"multiplier": {"value": 1.., "weight": 0..}, "pvpWinWeight": 1..},
    // ...], "partnerHomePage": "https://..."}.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
