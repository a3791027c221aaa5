// ZiviVizori's bonus game of wandering sticky wilds: made from the paid round whose scatters pay free
// spins, every wild of that round's screen sticky with multiplier 1. At the start of each free spin
// the sticky wilds jump to random cells (ShuffleSymbolPositions), then the new screen is laid under
// them (ApplyStickySymbols): a wild drawn on a free cell sticks with a multiplier drawn from the
// configuration's weighted table, a wild drawn under a sticky wild is covered and forgotten. Wilds
// only accumulate; their count and multipliers never change once made. The grid's storage is kept
// for the machine's life (Restart), so a round allocates nothing. One controller's, on its thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/machines/ZiviVizori/ZiviVizoriConfiguration.h"

namespace game {

class ZiviVizoriBonusGame {
public:
    class StickyWild {
    public:
        StickyWild(SlotSymbolInstance symbolInstance, std::int32_t multiplier)
            : _symbolInstance(symbolInstance), _multiplier(multiplier) {}
        const SlotSymbolInstance& SymbolInstance() const { return _symbolInstance; }
        std::int32_t Multiplier() const { return _multiplier; }

    private:
        SlotSymbolInstance _symbolInstance;
        std::int32_t _multiplier;
    };
    // One list per reel, sized by that reel's rows; a cell holds a sticky wild or nothing.
    using StickyGrid = std::vector<std::vector<std::optional<StickyWild>>>;

    // The draws (the shuffle and the multipliers) come from the given generator, which must outlive
    // the game.
    ZiviVizoriBonusGame(const SlotGrid& draw, const ZiviVizoriConfiguration& configuration, platform::Random& random);

    // The same game made anew from another triggering screen, in the storage of this one.
    void Restart(const SlotGrid& draw);

    const ZiviVizoriConfiguration& Config() const { return *_configuration; }
    const StickyGrid& StickyWildMatrix() const { return _stickySymbols; }
    std::size_t StickyWildsCount() const;

    // Every sticky wild, visited reel by reel and row by row, swaps with a uniformly drawn cell (a
    // reel, then a row of it); a wild swapped into a cell visited later moves again.
    void ShuffleSymbolPositions();
    // The screen as played: each cell the sticky wild's instance where there is one, else the drawn
    // one; first, a wild drawn on a free cell becomes a sticky wild. Into `evaluated`, whose storage
    // is reused. Throws std::invalid_argument when the draw's shape is not the game's.
    void ApplyStickySymbols(const SlotGrid& draw, SlotGrid& evaluated);
    SlotGrid ApplyStickySymbols(const SlotGrid& draw);

private:
    const ZiviVizoriConfiguration* _configuration;
    platform::Random* _random;
    StickyGrid _stickySymbols;
};

}  // namespace game
