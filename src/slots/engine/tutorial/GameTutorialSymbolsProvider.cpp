/*
 * Turns scripted lists of symbol indexes into full screens for the tutorial's spins. The
 * constructor and each round go through the same layout function, so a script that passed at
 * construction lays out the same way in play, as long as the configuration does not change.
 */
#include "slots/engine/tutorial/GameTutorialSymbolsProvider.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

// Consumes one flat list across all reels, with next carrying over from reel to reel. For reels of
// 3 and 3 rows and symbol sizes 1, 2, 1, 1, 1, the first two symbols fill reel 0 and the last
// three fill reel 1.
std::vector<KVSlotDrawnReel> Lay(const BaseSlotConfig& config, std::int32_t spin,
                                 const std::vector<std::int32_t>& indexes) {
    const auto fail = [spin](const std::string& problem) {
        throw std::invalid_argument("tutorial spin " + std::to_string(spin) + ": " + problem);
    };
    std::vector<KVSlotDrawnReel> reels(config.reelsSizes.size());
    std::size_t next = 0;
    for (std::size_t reel = 0; reel < reels.size(); ++reel) {
        const std::int32_t rows = config.reelsSizes[reel];
        std::int32_t filled = 0;
        while (filled < rows) {
            if (next >= indexes.size())
                fail(std::to_string(indexes.size()) + " symbols do not fill the reels");
            const std::int32_t index = indexes[next++];
            if (index < 0 || static_cast<std::size_t>(index) >= config.symbols.size())
                fail("symbol index " + std::to_string(index) + " is not one of the " +
                     std::to_string(config.symbols.size()) + " symbols");
            const SlotSymbol& symbol = *config.symbols[static_cast<std::size_t>(index)];
            filled += symbol.symbolSize;
            // A size 2 symbol placed with 2 of 3 rows filled gives 4, which is over the reel's 3
            // rows; a tall symbol is never cut off or continued on the next reel.
            if (filled > rows) fail("\"" + symbol.symbolName + "\" overruns reel " + std::to_string(reel));
            reels[reel].symbols.emplace_back(symbol);
        }
    }
    if (next != indexes.size())
        fail(std::to_string(indexes.size() - next) + " symbols are left over after the reels are full");
    return reels;
}

}  // namespace

GameTutorialSymbolsProvider::GameTutorialSymbolsProvider(const BaseSlotConfig& config, Scripts symbolIndexesBySpin)
    : _config(&config), _scripts(std::move(symbolIndexesBySpin)) {
    // The screens are thrown away; the call is made for its exceptions. It reads _scripts because
    // the parameter has already been moved from.
    for (const auto& [spin, indexes] : _scripts) (void)Lay(*_config, spin, indexes);
}

std::vector<KVSlotDrawnReel> GameTutorialSymbolsProvider::GetSymbolsForRound(std::int32_t spinNumber) {
    const auto found = _scripts.find(spinNumber);
    if (found == _scripts.end())
        throw std::out_of_range("the tutorial has no scripted screen for spin " + std::to_string(spinNumber));
    return Lay(*_config, spinNumber, found->second);
}

}  // namespace game
