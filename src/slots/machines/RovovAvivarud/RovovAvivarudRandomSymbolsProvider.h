// RovovAvivarud's symbol draw: each reel shows a window of a strip built of runs of k equal symbols
// (k = consecutiveSameSymbolsAmount), so a reel shows mostly one or two symbols. Per reel of s rows,
// ⌊s / k⌋ + 1 runs are drawn with the reel's weights; a one-per-reel symbol drawn for a run is placed
// once on its own and the run draws again, with the one-per-reel symbols already on the strip left out
// of the draw (the odds of a redraw, in one draw). The window starts uniformly at 0 up to
// s − 2 + singles. With k = 1 it draws like the standard provider. The machine's scene and the
// simulator both draw with it. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <vector>

#include <memory>
#include <string>

#include "slots/engine/SlotConfigLoader.h"
#include "slots/engine/SymbolsProvider.h"

namespace game {

class RovovAvivarudRandomSymbolsProvider : public RandomSymbolsProvider {
public:
    RovovAvivarudRandomSymbolsProvider(const BaseSlotConfig* slotConfig, platform::Random& random,
                                       std::int32_t consecutiveSameSymbolsAmount);
    // The machine's weight table of that name with its switches. Throws std::out_of_range for a
    // table the file does not define.
    static std::unique_ptr<RovovAvivarudRandomSymbolsProvider> From(const SlotMachineData& machine, const std::string& table,
                                                                    platform::Random& random,
                                                                    std::int32_t consecutiveSameSymbolsAmount);

    std::int32_t consecutiveSameSymbolsAmount = 3;

    std::vector<KVSlotDrawnReel> DrawSymbols(const SymbolList& symbolsToSkip = {}) override;
    void DrawSymbolsInto(SlotGrid& grid, const SymbolList& symbolsToSkip = {}) override;

private:
    // One reel's window into the list.
    void DrawReel(std::vector<SlotSymbolInstance>& cells, std::int32_t reel, std::int32_t rows,
                  const SymbolList& symbolsToSkip);

    platform::Random* _random;
    std::vector<const SlotSymbol*> _strip;
    SymbolList _skip;
};

}  // namespace game
