/*
 * Reads the two jackpots' multipliers, symbol and lines from the "machine" section. Both line
 * lists go through ReadLines, which checks them against the reel sizes, so the common fields must
 * be loaded before ReadMachineSettings runs.
 */
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/machines/common/MachineConfigChecks.h"

namespace game {
namespace {

std::vector<RezudUzurOzivoConfiguration::ReelIndexesListWrapper> ReadLines(const SlotConfigField& field,
                                                                            const BaseSlotConfig& config) {
    const std::size_t count = field.ExpectArray();
    std::vector<RezudUzurOzivoConfiguration::ReelIndexesListWrapper> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField line = field.Item(i);
        const std::size_t reels = line.ExpectArray();
        // Checked before the rows are read, because the loop below uses the reel's position in the
        // line to index ReelsSizes.
        if (reels != config.ReelsSizes().size())
            line.Fail("has " + std::to_string(reels) + " rows, the machine " + std::to_string(config.ReelsSizes().size()) +
                      " reels: a line gives one row per reel");
        auto& rows = lines.emplace_back();
        // Rows count from 0 and are bounded by their own reel: on a reel of 3 rows, 0 to 2 are
        // accepted and 3 is refused.
        for (std::size_t reel = 0; reel < reels; ++reel)
            rows.push_back(line.Item(reel).Int32(0, config.ReelsSizes()[reel] - 1));
    }
    return lines;
}

}  // namespace

void RezudUzurOzivoConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    RequireNoBonusPurchase(root, *this);
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject(
        {"miniJackpotMultiplier", "majorJackpotMultiplier", "jackpotSymbol", "miniJackpotLines", "majorJackpotLines"});
    miniJackpotMultiplier = machine.Required("miniJackpotMultiplier").Int(0);
    majorJackpotMultiplier = machine.Required("majorJackpotMultiplier").Int(0);
    const SlotConfigField symbol = machine.Required("jackpotSymbol");
    jackpotSymbol = GetSymbolByName(symbol.Text());
    // Refused here so that later code can rely on a non-null jackpot symbol after a successful
    // load.
    if (jackpotSymbol == nullptr) symbol.Fail("\"" + symbol.Text() + "\" is not a symbol of this machine");
    miniJackpotLines = ReadLines(machine.Required("miniJackpotLines"), *this);
    majorJackpotLines = ReadLines(machine.Required("majorJackpotLines"), *this);
}

}  // namespace game
