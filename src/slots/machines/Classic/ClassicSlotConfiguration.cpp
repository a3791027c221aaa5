#include "slots/machines/Classic/ClassicSlotConfiguration.h"

#include <algorithm>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

void ClassicSlotConfiguration::ValidateFeatureSymbolsConfiguration() {
    if (featureSymbolsConfiguration.size() > symbols.size()) featureSymbolsConfiguration.resize(symbols.size());
    while (featureSymbolsConfiguration.size() < symbols.size())
        featureSymbolsConfiguration.push_back({symbols[featureSymbolsConfiguration.size()]->symbolName, 0});
    for (std::size_t i = 0; i < featureSymbolsConfiguration.size(); ++i)
        featureSymbolsConfiguration[i].SetSymbolName(symbols[i]->symbolName);
}

void ClassicSlotConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"featureHitChanceInPercents", "featureSymbolsConfiguration"});
    featureHitChanceInPercents = machine.Required("featureHitChanceInPercents").Real(0, 100);

    const SlotConfigField entries = machine.Required("featureSymbolsConfiguration");
    const std::size_t count = entries.ExpectArray();
    if (count > symbols.size())
        entries.Fail("has " + std::to_string(count) + " entries for " + std::to_string(symbols.size()) + " symbols");
    featureSymbolsConfiguration.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = entries.Item(i);
        item.ExpectObject({"symbolName", "weight"});
        const std::string& expected = symbols[i]->symbolName;
        const std::string name = item.TextOr("symbolName", expected);
        // The weights follow the symbols by index; a name that differs would hand one to another symbol.
        if (name != expected)
            item.Child("symbolName")
                .Fail("\"" + name + "\" is not symbols[" + std::to_string(i) + "] (\"" + expected + "\")");
        featureSymbolsConfiguration.push_back({name, item.Required("weight").Int32(0)});
    }
    ValidateFeatureSymbolsConfiguration();

    const bool anyWeight = std::any_of(featureSymbolsConfiguration.begin(), featureSymbolsConfiguration.end(),
                                       [](const auto& entry) { return entry.weight > 0; });
    if (featureHitChanceInPercents > 0 && !anyWeight)
        entries.Fail("the feature can happen but no symbol has a weight above 0");
}

}  // namespace game
