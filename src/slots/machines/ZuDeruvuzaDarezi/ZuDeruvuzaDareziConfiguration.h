// ZuDeruvuzaDarezi's configuration: the common machine fields plus its growing gnome. A gnome on the
// paid screen beside a wild starts a bonus game of free spins; in it, collected wilds grow the gnome
// through four stages (sizes 2, 3, 4 and 5), each with its requirement and its extra free spins. Read
// from the file's "machine" section:
//   {"gnomeSymbol": name, "wildSymbol": name, "gnomeSymbolDrawChanceInPercents": 0..100,
//    "awardedFreeSpinsCountForBonusGameHit": int >= 0 (5),
//    "bonusGameStagesConfiguration": [{"symbolSize": 2..5, "awardedFreeSpinsForReachStage": int >= 0,
//                                      "numberOfRequiredWildsToReachStage": int >= 0}, x4 for 2, 3, 4, 5]}
// The file must hold the "freeSpins" weight table, at least 5 reels of at least 5 rows, all of one
// height, and the gnome and wild among its symbols.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class BonusGameStageConfiguration {
public:
    BonusGameStageConfiguration() = default;
    BonusGameStageConfiguration(std::int32_t size, std::int32_t freeSpins, std::int32_t requiredWilds)
        : symbolSize(size), awardedFreeSpinsForReachStage(freeSpins), numberOfRequiredWildsToReachStage(requiredWilds) {}

    std::int32_t symbolSize = 0;
    std::int32_t awardedFreeSpinsForReachStage = 0;
    // Counted from the previous stage; 0 ends all growth at this stage.
    std::int32_t numberOfRequiredWildsToReachStage = 0;

    std::int32_t SymbolSize() const { return symbolSize; }
    void SetSymbolSize(std::int32_t size) { symbolSize = size; }
    std::int32_t AwardedFreeSpinsForReachStage() const { return awardedFreeSpinsForReachStage; }
    std::int32_t NumberOfRequiredWildsToReachStage() const { return numberOfRequiredWildsToReachStage; }
};

class ZuDeruvuzaDareziConfiguration : public BaseSlotConfig {
public:
    // The weight table of the free-spin rounds, under "symbolsProviders".
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int32_t MaxGnomeSymbolSize = 5;
    static constexpr std::size_t StagesCount = 4;

    float gnomeSymbolDrawChanceInPercents = 0;
    std::int32_t awardedFreeSpinsCountForBonusGameHit = 5;
    std::vector<BonusGameStageConfiguration> bonusGameStagesConfiguration;
    const SlotSymbol* gnomeSymbol = nullptr;
    const SlotSymbol* wildSymbol = nullptr;

    float GnomeSymbolDrawChance() const { return gnomeSymbolDrawChanceInPercents / 100.0f; }
    std::int32_t FreeSpinsCountForBonusGameHit() const { return awardedFreeSpinsCountForBonusGameHit; }
    const std::vector<BonusGameStageConfiguration>& BonusGameStagesConfiguration() const {
        return bonusGameStagesConfiguration;
    }
    bool ValidateBonusGameStagesConfiguration() const { return bonusGameStagesConfiguration.size() == StagesCount; }
    // Entry i stands for size i + 2: sets the sizes and appends missing entries.
    void FillListOfAwardedFreeSpins();
    const SlotSymbol* GnomeSymbol() const { return gnomeSymbol; }
    const SlotSymbol* WildSymbol() const { return wildSymbol; }
    // The stage that reaches this size, or none.
    const BonusGameStageConfiguration* GetBonusGameStageConfigurationByGnomeSymbolSize(std::int32_t size) const;
    // Rows of every reel (the loader makes them equal).
    std::int32_t RowsCount() const { return ReelsSizes().empty() ? 0 : ReelsSizes().front(); }

    // The loader's hook (see above).
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
