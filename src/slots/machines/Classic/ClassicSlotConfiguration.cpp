/*
 * Reads and checks the Classic section of a machine file. ReadMachineSettings walks the section in
 * order: chance, weights per symbol, then the optional scripted screens. It needs the common
 * symbols loaded beforehand, since weights and scripts are both matched against them. Problems are
 * reported through Fail on the field concerned, so the message points at the right place.
 */
#include "slots/machines/Classic/ClassicSlotConfiguration.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/tutorial/GameTutorialSymbolsProvider.h"

namespace game {

void ClassicSlotConfiguration::ValidateFeatureSymbolsConfiguration() {
    if (featureSymbolsConfiguration.size() > symbols.size()) featureSymbolsConfiguration.resize(symbols.size());
    // The current size is the index of the next missing entry: with 5 symbols and 3 entries,
    // symbols[3] and then symbols[4] are added with weight 0.
    while (featureSymbolsConfiguration.size() < symbols.size())
        featureSymbolsConfiguration.push_back({symbols[featureSymbolsConfiguration.size()]->symbolName, 0});
    for (std::size_t i = 0; i < featureSymbolsConfiguration.size(); ++i)
        featureSymbolsConfiguration[i].SetSymbolName(symbols[i]->symbolName);
}

void ClassicSlotConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"featureHitChanceInPercents", "featureSymbolsConfiguration", "preparedSymbolsIndexes"});
    featureHitChanceInPercents = machine.Required("featureHitChanceInPercents").Real(0, 100);

    const SlotConfigField entries = machine.Required("featureSymbolsConfiguration");
    const std::size_t count = entries.ExpectArray();
    // Extra entries are refused here rather than silently trimmed by the validation below, and the
    // loop relies on this when it indexes symbols. A shorter list is accepted and filled up
    // afterwards.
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
    // A chance of 0 allows all weights to be 0, because no symbol then has to be drawn.
    if (featureHitChanceInPercents > 0 && !anyWeight)
        entries.Fail("the feature can happen but no symbol has a weight above 0");

    preparedSymbolsIndexes.clear();
    if (!machine.Has("preparedSymbolsIndexes")) return;
    const SlotConfigField scripts = machine.Child("preparedSymbolsIndexes");
    if (!scripts.json().is_object()) scripts.Fail("must be an object of spin numbers");
    for (const auto& [key, value] : scripts.json().items()) {
        const SlotConfigField script = scripts.Child(key);
        std::int32_t spin = 0;
        const auto parsed = std::from_chars(key.data(), key.data() + key.size(), spin);
        // Parsing stops at the first character that is not part of the number, so the end pointer
        // must be checked to reject "3x". An empty or overflowing key sets the error code, and "0"
        // or "-1" fails the lower bound.
        if (parsed.ec != std::errc{} || parsed.ptr != key.data() + key.size() || spin < 1)
            script.Fail("\"" + key + "\" is not a spin number from 1");
        std::vector<std::int32_t> indexes;
        for (std::size_t i = 0, n = script.ExpectArray(); i < n; ++i) indexes.push_back(script.Item(i).Int32());
        preparedSymbolsIndexes[spin] = std::move(indexes);
    }
    // The provider is built only for the checks in its constructor and then discarded; its
    // exception becomes an error on the scripts field.
    try {
        GameTutorialSymbolsProvider check(*this, preparedSymbolsIndexes);
    } catch (const std::invalid_argument& error) {
        scripts.Fail(error.what());
    }
}

}  // namespace game
