/*
 * Fills each reel with a window cut from a freshly built strip of symbol runs. DrawSymbols goes
 * through DrawSymbolsInto, which calls DrawReel for one reel after another; with a run length of 1
 * or less both hand over to the base class. The strip and the skip list are members refilled for
 * each reel, so one provider cannot serve two draws at the same time.
 */
#include "slots/machines/RovovAvivarud/RovovAvivarudRandomSymbolsProvider.h"

namespace game {

// The random source is kept as a plain pointer, so it must outlive the provider.
RovovAvivarudRandomSymbolsProvider::RovovAvivarudRandomSymbolsProvider(const BaseSlotConfig* slotConfig_,
                                                                       platform::Random& random,
                                                                       std::int32_t consecutiveSameSymbolsAmount_)
    : RandomSymbolsProvider(slotConfig_, random), consecutiveSameSymbolsAmount(consecutiveSameSymbolsAmount_),
      _random(&random) {}

std::unique_ptr<RovovAvivarudRandomSymbolsProvider> RovovAvivarudRandomSymbolsProvider::From(
    const SlotMachineData& machine, const std::string& table, platform::Random& random,
    std::int32_t consecutiveSameSymbolsAmount) {
    const auto& settings = machine.providers.at(table);
    auto provider = std::make_unique<RovovAvivarudRandomSymbolsProvider>(machine.config.get(), random,
                                                                         consecutiveSameSymbolsAmount);
    provider->symbolDrawWeights = settings.symbolDrawWeights;
    provider->distinctSymbolsOnReels = settings.distinctSymbolsOnReels;
    provider->uniformDistributionOfSymbolPositions = settings.uniformDistributionOfSymbolPositions;
    return provider;
}

void RovovAvivarudRandomSymbolsProvider::DrawReel(std::vector<SlotSymbolInstance>& cells, std::int32_t reel,
                                                  std::int32_t rows, const SymbolList& symbolsToSkip) {
    const std::int32_t k = consecutiveSameSymbolsAmount;
    _strip.clear();
    _skip.assign(symbolsToSkip.begin(), symbolsToSkip.end());
    std::int32_t singles = 0;
    // With 3 rows and k = 3, two runs are drawn. If A, the one-per-reel W and then B come up, the
    // strip is AAAWBBB and singles is 1; bound is 2 + 1 = 3, and a start of 2 shows A, W, B.
    for (std::int32_t run = 0; run <= rows / k; ++run)
        for (;;) {
            const SlotSymbol* symbol = ResultsCalculator().GetRandomSymbolForReel(reel, rows, _skip).Symbol();
            if (symbol->isOneInstancePerReel) {
                _strip.push_back(symbol);
                // The skip lasts for the rest of this reel, so a later run cannot put a second
                // copy on the strip.
                _skip.push_back(symbol);
                ++singles;
                continue;
            }
            _strip.insert(_strip.end(), static_cast<std::size_t>(k), symbol);
            break;
        }
    const std::int32_t bound = rows - 1 + singles;
    // The upper end is exclusive, so the last start is rows - 2 + singles. A one-row reel without
    // singles has a bound of 0 and starts at 0 without using the random source.
    const std::int32_t start = bound > 0 ? _random->Range(0, bound) : 0;
    cells.clear();
    for (std::int32_t row = 0; row < rows; ++row) cells.emplace_back(*_strip[static_cast<std::size_t>(start + row)]);
}

void RovovAvivarudRandomSymbolsProvider::DrawSymbolsInto(SlotGrid& grid, const SymbolList& symbolsToSkip) {
    if (consecutiveSameSymbolsAmount <= 1) {
        RandomSymbolsProvider::DrawSymbolsInto(grid, symbolsToSkip);
        return;
    }
    const auto& sizes = ReelsSizes();
    grid.resize(sizes.size());
    for (std::size_t reel = 0; reel < sizes.size(); ++reel)
        DrawReel(grid[reel], static_cast<std::int32_t>(reel), sizes[reel], symbolsToSkip);
}

std::vector<KVSlotDrawnReel> RovovAvivarudRandomSymbolsProvider::DrawSymbols(const SymbolList& symbolsToSkip) {
    if (consecutiveSameSymbolsAmount <= 1) return RandomSymbolsProvider::DrawSymbols(symbolsToSkip);
    SlotGrid grid;
    DrawSymbolsInto(grid, symbolsToSkip);
    std::vector<KVSlotDrawnReel> reels(grid.size());
    for (std::size_t reel = 0; reel < grid.size(); ++reel) reels[reel].symbols = std::move(grid[reel]);
    return reels;
}

}  // namespace game
