// VudiraDadurude's configuration: the common machine fields, the jackpot symbol and how many of them a
// paid round may get inserted, and the gift bonus game's chances, read from the file's "machine"
// section as {"requiredNumberOfJackpotSymbolsToWinJackpot": 1..15, "jackpotSymbolName": name,
// "anyJackpotSymbolDrawChanceInPercents": 0..100, "numberOfDrawnJackpotSymbolsConfig": [{"quantity",
// "weight"}, ...], "bonusGameConfig": {"jackpotSymbolsHitChances": curve}}. The loader refuses a
// required count outside 1 to 15, a jackpot symbol the file lacks, an empty or all-0 quantity table,
// a repeated quantity, a quantity above the required count or the screen's cells, a curve whose inner
// keys fall outside 0 to required − 1, and bonus purchase switched on. The curve is constrained as it
// is read (wrap modes once, first key at 0, last at required − 1, values clamped to 0..100).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct JackpotSymbolsCountConfig {
    std::int32_t quantity = 0;
    std::int32_t weight = 0;
    std::int32_t Quantity() const { return quantity; }
    std::int32_t Weight() const { return weight; }
};

class BonusGameConfiguration {
public:
    static constexpr std::int32_t NumberOfConveyors = 3;
    static constexpr std::int32_t GiftsCountOnSingleConveyor = 5;

    // Chance in percent (0..100) that the next gift holds a jackpot symbol, by the number collected.
    platform::AnimationCurve jackpotSymbolsHitChances;

    // Key k -> the curve at k / 100, for k from 0 to maxJackpotSymbolsCount − 1.
    void Initialize(std::int32_t maxJackpotSymbolsCount);
    // Both wrap modes once, the first key at 0 and the last at maxJackpotSymbolsCount − 1, every value
    // clamped into 0..100.
    void Validate(std::int32_t maxJackpotSymbolsCount);
    const std::map<std::int32_t, float>& NextJackpotSymbolHitChanceByCollectedJackpotSymbolsCount() const {
        return _nextJackpotSymbolHitChanceByCollectedJackpotSymbolsCount;
    }

private:
    std::map<std::int32_t, float> _nextJackpotSymbolHitChanceByCollectedJackpotSymbolsCount;
};

class VudiraDadurudeConfiguration : public BaseSlotConfig {
public:
    static constexpr std::int32_t MaxRequiredNumberOfJackpotSymbols =
        BonusGameConfiguration::NumberOfConveyors * BonusGameConfiguration::GiftsCountOnSingleConveyor;

    std::int32_t requiredNumberOfJackpotSymbolsToWinJackpot = 5;
    std::string jackpotSymbolName = "Please, select a symbol name";
    float anyJackpotSymbolDrawChanceInPercents = 0;
    std::vector<JackpotSymbolsCountConfig> numberOfDrawnJackpotSymbolsConfig;

    std::int32_t RequiredNumberOfJackpotSymbolsToWinJackpot() const { return requiredNumberOfJackpotSymbolsToWinJackpot; }
    float AnyJackpotSymbolDrawProbability() const { return anyJackpotSymbolDrawChanceInPercents / 100; }
    const std::vector<JackpotSymbolsCountConfig>& NumberOfDrawnJackpotSymbolsConfig() const {
        return numberOfDrawnJackpotSymbolsConfig;
    }
    bool IsSelectedJackpotSymbolNameValid() const { return GetSymbolByName(jackpotSymbolName) != nullptr; }
    // No two entries share a quantity and none is above the required count.
    bool IsNumberOfDrawnJackpotSymbolsConfigValid() const;

    const BonusGameConfiguration& BonusGameConfig() const { return _bonusGameConfig; }
    void SetBonusGameConfig(BonusGameConfiguration config) { _bonusGameConfig = std::move(config); }
    // None before the file is read.
    const SlotSymbol* JackpotSymbol() const { return _jackpotSymbol; }
    void SetJackpotSymbol(const SlotSymbol* symbol) { _jackpotSymbol = symbol; }

    // The base Initialize, then the jackpot symbol by name and the bonus chances for the required count.
    void Initialize() override;
    // The loader's hook.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    BonusGameConfiguration _bonusGameConfig;
    const SlotSymbol* _jackpotSymbol = nullptr;
};

}  // namespace game
