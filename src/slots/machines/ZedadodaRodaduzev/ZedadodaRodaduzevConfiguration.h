// ZedadodaRodaduzev's configuration: the common machine fields (a ways machine) plus, from the file's
// "machine" section, the cap on the board game's total multiplier (2000 unless the file says), the
// board game's symbol kinds and symbols, its drop-count weights and the two curves of the drop count
// by the symbols already on the board, and the simulator's multiplier key points. The bonus symbol is
// the first CUSTOM scatter of the symbol list, the wild the first WILD. Refused at load, naming the
// field: another hit checker, no CUSTOM scatter or WILD symbol, a drop-weight or symbol-weight table
// that is empty or all 0, a negative base multiplier or weight, a kind or ignored kind the file does
// not declare, special symbols whose weights leave nothing to draw after one has landed, key points
// out of order, and a purchase on fewer than five reels or whose three bonus symbols would pay no game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "slots/engine/SlotConfig.h"
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameTypes.h"

namespace game {

class SlotConfigField;

class ZedadodaRodaduzevConfiguration : public BaseSlotConfig {
public:
    // A bought spin's screen holds this many bonus symbols, on as many of the first five reels.
    static constexpr std::int32_t BoughtBonusSymbols = 3;
    static constexpr std::int32_t PurchaseReels = 5;

    std::int32_t maxBonusGameMultiplierValue = 2000;
    std::vector<std::unique_ptr<GnBonusSymbolType>> symbolTypes;
    std::vector<GnBonusSymbol> bonusGameSymbols;
    std::vector<std::int32_t> symbolsDropWeights;
    platform::AnimationCurve symbolDropMultiplierBySymbolsCount;
    platform::AnimationCurve symbolDropAdditionBySymbolsCount;
    std::vector<std::int32_t> multiplierRangesKeyPointsToDisplay;

    std::int32_t MaxBonusGameMultiplierValue() const { return maxBonusGameMultiplierValue; }
    const SlotSymbol* BonusGameSymbol() const { return _bonusGameSymbol; }
    const SlotSymbol* WildSymbol() const { return _wildSymbol; }

    // The base initialisation, then the bonus and wild symbols.
    void Initialize() override;

    // The loader's hook: "machine": {"maxBonusGameMultiplierValue" (optional), "symbolTypes": [{"name",
    // "activation", "effect", "target", "ignoredTargets": [names]}], "symbols": [{"name",
    // "baseMultiplier", "isSpecialSymbol", "type", "weight", "sprite"}], "symbolsDropWeights":
    // [integers], "symbolDropMultiplierBySymbolsCount", "symbolDropAdditionBySymbolsCount": curves,
    // "multiplierRangesKeyPointsToDisplay": [integers] (optional)}.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    const SlotSymbol* _bonusGameSymbol = nullptr;
    const SlotSymbol* _wildSymbol = nullptr;
};

}  // namespace game
