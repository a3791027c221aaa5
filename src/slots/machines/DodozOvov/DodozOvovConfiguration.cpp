/*
 * Reads and checks the "machine" section into the configuration, then tests the draws against it.
 * The size table is read first because it yields the set of sizes that can come up, and
 * RequireDrawableSizes then tries each of those sizes on every reel of the "base" and "freeSpins"
 * draws. A configuration that passes can therefore fill a reel with whichever size is drawn.
 */
#include "slots/machines/DodozOvov/DodozOvovConfiguration.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

// Every reel of the draw must be able to fill itself with symbols of each size the table can draw.
void RequireDrawableSizes(const SlotConfigField& providers, const char* name, const DodozOvovConfiguration& config,
                          const std::set<std::int32_t>& sizes) {
    const SlotConfigField provider = providers.Required(name);
    const bool distinct = provider.BoolOr("distinctSymbolsOnReels", false);
    const SlotConfigField weights = provider.Required("symbolDrawWeights");
    // One row count stands for all reels, which holds because equal rows are required before this
    // is called.
    const std::int32_t rows = config.ReelsSizes().front();
    for (std::size_t reel = 0; reel < config.ReelsSizes().size(); ++reel)
        for (const std::int32_t size : sizes) {
            std::int32_t candidates = 0;
            bool repeatable = false;
            for (const auto& entry : weights.json()) {
                // An entry without "enabled" counts as enabled.
                if (!entry.value("enabled", true)) continue;
                const auto* symbol = config.GetSymbolByName(entry.at("symbolName").get<std::string>());
                const auto& perReel = entry.at("weightPerReel");
                // The same conditions under which the provider's Gather takes a symbol; if one
                // side changes, the other must follow, or a file could pass here and fail while
                // drawing.
                if (symbol == nullptr || symbol->symbolSize != size || reel >= perReel.size() ||
                    perReel[reel].get<std::int64_t>() <= 0)
                    continue;
                ++candidates;
                // One symbol that may repeat is enough to fill the reel, however few candidates
                // there are.
                repeatable = repeatable || !symbol->isOneInstancePerReel;
            }
            // Exact, as the table accepts only sizes that divide the rows: 6 rows and size 2 need
            // 3 symbols.
            const std::int32_t needed = rows / size;
            const std::string where = "reel " + std::to_string(reel) + " ";
            if (candidates == 0)
                weights.Fail(where + "has no symbol of size " + std::to_string(size) + " with a weight above 0");
            // If no candidate may land twice, each fills one place at most: 2 candidates for 3
            // places are refused. With a repeatable symbol and no distinct rule, 1 candidate is
            // accepted.
            if ((distinct || !repeatable) && candidates < needed)
                weights.Fail(where + "has " + std::to_string(candidates) + " distinct symbols of size " +
                             std::to_string(size) + " with a weight above 0, and needs " + std::to_string(needed));
        }
}

}  // namespace

void DodozOvovConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    RequireEqualRows(root, *this, Reels);
    const std::int32_t rows = ReelsSizes().front();

    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"columnsDrawChanceConfigurations", "bonusGameSymbols"});
    const SlotConfigField table = machine.Required("columnsDrawChanceConfigurations");
    const std::size_t count = table.ExpectArray();
    columnsDrawChanceConfigurations.clear();
    // Reset with the table, so that reading again does not add to the old sum.
    _weightSum = 0;
    std::set<std::int32_t> drawable;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"symbolSize", "weight"});
        SlotDodozOvovColumnSizeConfiguration entry;
        entry.symbolSize = item.Required("symbolSize").Int32(1, rows);
        // With 6 rows the sizes 1, 2, 3 and 6 pass, while 4 is refused.
        if (rows % entry.symbolSize != 0)
            item.Child("symbolSize").Fail("must divide the " + std::to_string(rows) + " rows of a reel");
        entry.weight = item.Required("weight").Int32(0);
        _weightSum += entry.weight;
        // A size of weight 0 stays in the table but is never drawn, so the draws need no symbols
        // for it.
        if (entry.weight > 0) drawable.insert(entry.symbolSize);
        columnsDrawChanceConfigurations.push_back(entry);
    }
    // Covers the empty table too, whose sum is 0.
    if (_weightSum <= 0) table.Fail("needs at least one size with a weight above 0");

    bonusGameSymbols.clear();
    if (machine.Has("bonusGameSymbols")) {
        const SlotConfigField list = machine.Child("bonusGameSymbols");
        const std::size_t names = list.ExpectArray();
        for (std::size_t i = 0; i < names; ++i) {
            const auto name = list.Item(i).Text();
            const auto* symbol = GetSymbolByName(name);
            if (symbol == nullptr) list.Item(i).Fail("\"" + name + "\" is not a configured symbol");
            // Stored as found, which relies on Fail above not returning for an unknown name.
            bonusGameSymbols.push_back(symbol);
        }
    }

    const SlotConfigField providers = root.Required("symbolsProviders");
    RequireDrawableSizes(providers, "base", *this, drawable);
    RequireDrawableSizes(providers, FreeSpinsProvider, *this, drawable);
}

}  // namespace game
