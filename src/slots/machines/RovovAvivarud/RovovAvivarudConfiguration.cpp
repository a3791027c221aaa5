/*
 * Reads this machine's own settings and refuses a configuration whose reels the run-based draw
 * could not fill. ReadMachineSettings settles the run length first, tests it against each reel's
 * rows, then passes both weight tables to RequireRunSymbols. It relies on reelsSizes, so the
 * common fields must be loaded before it is called.
 */
#include "slots/machines/RovovAvivarud/RovovAvivarudConfiguration.h"

#include <nlohmann/json.hpp>
#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

// Every reel of the table must be able to draw a symbol that ends a run.
void RequireRunSymbols(const SlotConfigField& table, const BaseSlotConfig& config) {
    const auto& entries = table.json().at("symbolDrawWeights");
    for (std::size_t reel = 0; reel < config.ReelsSizes().size(); ++reel) {
        bool ends = false;
        for (const auto& entry : entries) {
            if (!entry.value("enabled", true)) continue;
            const auto& weights = entry.at("weightPerReel");
            // A weight list shorter than the reel count stands for zero on the reels it does not
            // reach.
            if (reel >= weights.size() || weights[reel].get<std::int64_t>() <= 0) continue;
            const SlotSymbol* symbol = config.GetSymbolByName(entry.at("symbolName").get<std::string>());
            ends = ends || (symbol != nullptr && !symbol->isOneInstancePerReel);
        }
        if (!ends)
            table.Child("symbolDrawWeights")
                .Fail("reel " + std::to_string(reel) +
                      " can draw only one-per-reel symbols: a run of equal symbols could never be placed");
    }
}

}  // namespace

void RovovAvivarudConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField providers = root.Required("symbolsProviders");
    (void)providers.Required(FreeSpinsProvider);
    if (root.Has("machine")) {
        const SlotConfigField machine = root.Child("machine");
        machine.ExpectObject({"consecutiveSameSymbolsAmount"});
        if (machine.Has("consecutiveSameSymbolsAmount"))
            consecutiveSameSymbolsAmount = machine.Child("consecutiveSameSymbolsAmount").Int32(1, 1000);
    }
    const std::int32_t k = consecutiveSameSymbolsAmount;
    if (k > 1)
        for (std::size_t reel = 0; reel < reelsSizes.size(); ++reel) {
            const std::int64_t s = reelsSizes[reel];
            // A window can reach cell 2s - 3 of the strip, so 2s - 2 cells are needed; singles
            // lengthen the strip and the range of starts alike and cancel out. With k = 3, 4 rows
            // need 6 cells and two runs give 6, while 5 rows need 8, still get 6 and are refused.
            if (2 * s - 2 > std::int64_t{k} * (s / k + 1))
                (root.Has("machine") ? root.Child("machine").Child("consecutiveSameSymbolsAmount") : root.Child("reelsSizes"))
                    .Fail("runs of " + std::to_string(k) + " make strips too short for reel " + std::to_string(reel) +
                          " of " + std::to_string(s) + " rows (2s - 2 must not pass k x (s / k + 1))");
        }
    for (const char* name : {"base", FreeSpinsProvider}) RequireRunSymbols(providers.Child(name), *this);
}

}  // namespace game
