// DadedeDurevidu's configuration: the common machine fields plus its symbol multipliers. A paid round
// starts the feature by chance; the feature and every free-spin round put weighted multipliers on a
// weighted number of cells. Read from the file's "machine" section:
//   {"featureHitChanceInPercents": 0..100,
//    "featureMultipliedSymbolsCountConfig": [{"symbolsCount": int >= 0, "weight": int >= 0}, ...],
//    "featurePayoutMultipliers": [{"linePayoutMultiplier": int >= 0, "weight": int >= 0}, ...],
//    "bonusGameMultipliedSymbolsCountConfig": [...], "bonusGamePayoutMultipliers": [...]}
// Each table must hold an entry with a weight above 0 and no count (or multiplier) twice; the file
// must hold the "freeSpins" weight table and a symbol that pays free spins.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct MultipliedSymbolsCountConfig {
    std::int32_t symbolsCount = 0;
    std::int32_t weight = 0;
    std::int32_t SymbolsCount() const { return symbolsCount; }
    std::int32_t Weight() const { return weight; }
};

struct LinePayoutMultiplier {
    std::int32_t linePayoutMultiplier = 1;
    std::int32_t weight = 0;
    std::int32_t PayoutMultiplier() const { return linePayoutMultiplier; }
    std::int32_t Weight() const { return weight; }
};

class DadedeDureviduConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free-spin rounds, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";

    float featureHitChanceInPercents = 0;
    std::vector<MultipliedSymbolsCountConfig> featureMultipliedSymbolsCountConfig;
    std::vector<LinePayoutMultiplier> featurePayoutMultipliers;
    std::vector<MultipliedSymbolsCountConfig> bonusGameMultipliedSymbolsCountConfig;
    std::vector<LinePayoutMultiplier> bonusGamePayoutMultipliers;
    // The first symbol that pays free spins.
    const SlotSymbol* bonusGameSymbol = nullptr;

    float FeatureHitProbability() const { return featureHitChanceInPercents / 100.0f; }
    const std::vector<MultipliedSymbolsCountConfig>& FeatureMultipliedSymbolsCountConfig() const {
        return featureMultipliedSymbolsCountConfig;
    }
    const std::vector<LinePayoutMultiplier>& FeaturePayoutMultipliers() const { return featurePayoutMultipliers; }
    const std::vector<MultipliedSymbolsCountConfig>& BonusGameMultipliedSymbolsCountConfig() const {
        return bonusGameMultipliedSymbolsCountConfig;
    }
    const std::vector<LinePayoutMultiplier>& BonusGamePayoutMultipliers() const { return bonusGamePayoutMultipliers; }
    const SlotSymbol* BonusGameSymbol() const { return bonusGameSymbol; }

    // The editor checks: no count, or no multiplier, twice in a table.
    static bool ValidateCounts(const std::vector<MultipliedSymbolsCountConfig>& table);
    static bool ValidateMultipliers(const std::vector<LinePayoutMultiplier>& table);

    // The loader's hook (see above).
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
