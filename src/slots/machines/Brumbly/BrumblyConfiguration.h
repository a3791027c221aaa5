// Brumbly's configuration: the common machine fields plus, from the file's "machine" section, the
// money symbol with its weighted variants (a picture and weighted bet multiples each), the wild that
// collects in free spins, the bonus game's stages (the wilds each requires, the free spins it grants
// and the money multiplier it sets), the wilds per stage step, and the partner's address that the
// machine's partner button opens (none: no button). Refused at load, naming the field: a missing or
// unknown symbol, a variant list or a multiple list that is empty or whose weights are all 0, one
// money multiple twice over all variants, a stage multiplier below 2, stage requirements whose sum
// over the step passes the number of stages (the stage would run past the last), another symbol shown
// as a money symbol, a file that sells bonus games, a file without the free spins' weight table
// ("freeSpins") and a partner address that is not an http(s) address.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct MoneySymbolMultiplier {
    std::int32_t multiplier = 1;
    std::int32_t weight = 1;
    std::int32_t Multiplier() const { return multiplier; }
    std::int32_t Weight() const { return weight; }
};

struct MoneySymbolConfig {
    std::string moneySymbolImage;
    std::int32_t weight = 1;
    std::vector<MoneySymbolMultiplier> multipliers;
    const std::string& MoneySymbolImage() const { return moneySymbolImage; }
    std::int32_t Weight() const { return weight; }
    const std::vector<MoneySymbolMultiplier>& Multipliers() const { return multipliers; }
};

// The money symbol and the variants a drawn one may take, each by its weight.
struct BrumblyMoneySlotSymbol {
    const SlotSymbol* symbol = nullptr;
    std::vector<MoneySymbolConfig> moneySymbolVariants;
    const std::vector<MoneySymbolConfig>& MoneySymbolVariants() const { return moneySymbolVariants; }
};

struct BonusGameStage {
    std::int32_t requiredCollectedWildsToReachStage = 0;
    std::int32_t numberOfFreeSpinsWithCurrentStageMultiplier = 0;
    std::int32_t moneySymbolsCoinsMultiplier = 2;
    std::int32_t RequiredCollectedWildsToReachStage() const { return requiredCollectedWildsToReachStage; }
    std::int32_t NumberOfFreeSpinsWithCurrentStageMultiplier() const { return numberOfFreeSpinsWithCurrentStageMultiplier; }
    std::int32_t MoneySymbolsCoinsMultiplier() const { return moneySymbolsCoinsMultiplier; }
};

class BrumblyConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free spins' draw, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    // The view a money symbol is shown with ("overrideSymbolView"); no other symbol may take it.
    static constexpr const char* MoneySymbolView = "BrumblyMoneySymbolView";

    BrumblyMoneySlotSymbol moneySymbol;
    const SlotSymbol* wildSymbol = nullptr;
    std::vector<BonusGameStage> bonusGameStages;
    std::int32_t requiredCollectedWildsToReachNextBonusGameStage = 4;
    std::string partnerHomePage;

    const BrumblyMoneySlotSymbol& MoneySymbol() const { return moneySymbol; }
    const SlotSymbol* WildSymbol() const { return wildSymbol; }
    const std::vector<BonusGameStage>& BonusGameStages() const { return bonusGameStages; }
    std::int32_t NumberOfBonusGameStages() const { return static_cast<std::int32_t>(bonusGameStages.size()); }
    std::int32_t MaxNumberOfCollectedWildsInWholeBonusGame() const { return _maxNumberOfCollectedWildsInWholeBonusGame; }
    std::int32_t RequiredCollectedWildsToReachNextBonusGameStage() const { return requiredCollectedWildsToReachNextBonusGameStage; }
    // Empty: the machine shows no partner button.
    const std::string& PartnerHomePage() const { return partnerHomePage; }

    // No stage with a money multiplier below 2.
    bool ValidateBonusGameStages() const;
    // Not one multiple twice over all variants.
    bool IsMoneySymbolsConfigurationValid() const;

    // The loader's hook: "machine": {"moneySymbol": name, "wildSymbol": name, "moneySymbolVariants":
    // [{"moneySymbolImage": picture, "weight": 0.., "multipliers": [{"multiplier": 1.., "weight": 0..},
    // ...]}, ...], "requiredCollectedWildsToReachNextBonusGameStage": 0.., "bonusGameStages":
    // [{"requiredCollectedWildsToReachStage": 0.., "numberOfFreeSpinsWithCurrentStageMultiplier": 0..,
    // "moneySymbolsCoinsMultiplier": 2..}, ...], "partnerHomePage": "https://..." (optional)}.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    std::int32_t _maxNumberOfCollectedWildsInWholeBonusGame = 0;
};

}  // namespace game
