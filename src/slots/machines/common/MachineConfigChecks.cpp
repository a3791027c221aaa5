/*
 * Reads or checks parts of a machine's configuration and reports each refusal through the field at
 * fault, so the message points to the place in the file. RequireGrid builds on RequireEqualRows,
 * while the other checks stand alone and can run in any order. None of them changes the
 * configuration.
 */
#include "slots/machines/common/MachineConfigChecks.h"

#include <nlohmann/json.hpp>
#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

std::vector<WeightedMultiplierEntry> ReadWeightedMultipliers(const SlotConfigField& table, std::int32_t minMultiplier) {
    const std::size_t count = table.ExpectArray();
    if (count == 0) table.Fail("must hold at least one multiplier");
    std::vector<WeightedMultiplierEntry> entries;
    // Single weights of 0 are allowed as long as one entry can be drawn: weights 0, 0, 5 pass,
    // while 0, 0, 0 are refused.
    bool anyWeight = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = table.Item(i);
        item.ExpectObject({"multiplier", "weight"});
        WeightedMultiplierEntry entry;
        entry.multiplier = item.Required("multiplier").Int32(minMultiplier);
        entry.weight = item.Required("weight").Int32(0);
        anyWeight = anyWeight || entry.weight > 0;
        entries.push_back(entry);
    }
    if (!anyWeight) table.Fail("has no multiplier with a weight above 0");
    return entries;
}

void RequireEqualRows(const SlotConfigField& root, const BaseSlotConfig& config, std::int32_t reels) {
    const auto& sizes = config.ReelsSizes();
    if (reels > 0 && config.ReelsCount() != reels)
        root.Child("reelsSizes").Fail("must list " + std::to_string(reels) + " reels, not " + std::to_string(sizes.size()));
    // Starts at the second reel and compares with the first, so a list of one reel or none passes
    // here.
    for (std::size_t i = 1; i < sizes.size(); ++i)
        if (sizes[i] != sizes.front())
            root.Child("reelsSizes").Fail("reel " + std::to_string(i) + " has " + std::to_string(sizes[i]) +
                                          " rows, the first reel " + std::to_string(sizes.front()) +
                                          ": every reel must have the same rows");
}

const SlotSymbol* ReadSymbolByName(const BaseSlotConfig& config, const SlotConfigField& name) {
    const SlotSymbol* symbol = config.GetSymbolByName(name.Text());
    if (symbol == nullptr) name.Fail("\"" + name.Text() + "\" is not a symbol of this machine");
    return symbol;
}

// Equal rows are checked first, so the first reel's rows then stand for every reel.
void RequireGrid(const SlotConfigField& root, const BaseSlotConfig& config, std::int32_t reels, std::int32_t rows) {
    RequireEqualRows(root, config, reels);
    if (config.ReelsSizes().front() != rows)
        root.Child("reelsSizes").Fail("every reel must have " + std::to_string(rows) + " rows, not " +
                                      std::to_string(config.ReelsSizes().front()));
}

// Reads the table's raw JSON, where each entry must hold "symbolName" and "weightPerReel", or
// nlohmann's at() throws its own exception.
void RequireEveryReelDraws(const SlotConfigField& weights, const BaseSlotConfig& config,
                           const std::function<bool(const SlotSymbol&)>& counts, const std::string& what) {
    for (std::size_t reel = 0; reel < config.ReelsSizes().size(); ++reel) {
        bool any = false;
        for (const auto& entry : weights.json()) {
            // An entry without "enabled" counts as enabled.
            if (!entry.value("enabled", true)) continue;
            const auto* symbol = config.GetSymbolByName(entry.at("symbolName").get<std::string>());
            const auto& perReel = entry.at("weightPerReel");
            // A weight list shorter than the reels gives nothing to the reels past its end.
            // Weights 5, 0, 3 let the symbol count for reels 0 and 2 only.
            if (symbol == nullptr || reel >= perReel.size() || perReel[reel].get<std::int64_t>() <= 0) continue;
            any = any || counts(*symbol);
        }
        if (!any) weights.Fail("reel " + std::to_string(reel) + " has no " + what + " with a weight above 0");
    }
}

void RequireNoBonusPurchase(const SlotConfigField& root, const BaseSlotConfig& config) {
    if (config.BonusGamePurchaseAvailable())
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
}

}  // namespace game
