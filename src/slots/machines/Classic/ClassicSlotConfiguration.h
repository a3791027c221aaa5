// Classic's configuration: the common machine fields plus the feature that fills the whole grid with
// one symbol, its chance per round and the draw weight of each symbol. The feature list mirrors the
// symbols by index (ValidateFeatureSymbolsConfiguration), which the loader runs on every file, so a
// feature entry always names the symbol at its index. Read from the file's "machine" section.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class ClassicSlotConfiguration : public BaseSlotConfig {
public:
    struct SlotClassicFeatureSymbolConfiguration {
        std::string symbolName;
        // 0 keeps the symbol out of the feature.
        std::int32_t weight = 0;

        const std::string& SymbolName() const { return symbolName; }
        void SetSymbolName(std::string name) { symbolName = std::move(name); }
        double Weight() const { return weight; }
    };

    // The feature's chance per round, in percent (0 to 100).
    double featureHitChanceInPercents = 0;
    std::vector<SlotClassicFeatureSymbolConfiguration> featureSymbolsConfiguration;
    // The first-game tutorial's scripted screens: per spin number, indexes into the symbols laid
    // reel by reel, top row first.
    std::map<std::int32_t, std::vector<std::int32_t>> preparedSymbolsIndexes;

    double FeatureHitProbability() const { return featureHitChanceInPercents / 100; }
    const std::vector<SlotClassicFeatureSymbolConfiguration>& FeatureSymbolsConfiguration() const {
        return featureSymbolsConfiguration;
    }

    // Entries beyond the symbols are dropped, a symbol without an entry gets one of weight 0, and every
    // entry takes the name of the symbol at its index.
    void ValidateFeatureSymbolsConfiguration();

    // The loader's hook. "machine": {"featureHitChanceInPercents": 0..100, "featureSymbolsConfiguration":
    // [{"symbolName": optional, must be the symbol at that index, "weight": >= 0}, ...],
    // "preparedSymbolsIndexes": optional {"spin number": [symbol index, ...], ...}}. Refuses a feature
    // that can fire with every weight 0, a script that does not fill the reels exactly with known
    // symbols, and bonus purchase, which this machine does not sell.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
