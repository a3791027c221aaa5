// DodozOvov's free-spin session: the symbols of every winning way stay on their cells while the other
// cells are drawn again with the reels' sizes, and this goes on while a respin adds sticky cells. A
// cell is (reel, index of the symbol on the reel, top first); hit positions, which the ways checker
// gives as the first row of each hit symbol, are corrected to such cells. The session ends at the
// first respin that adds no cell, or once the sticky list holds more entries than the screen has
// symbols, and pays that last respin's hits; after 100 respins it ends and pays nothing. The sticky
// list lives only inside one ComputeRoundInto. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/HitCheckers.h"
#include "slots/machines/DodozOvov/DodozOvovRandomSymbolsProvider.h"

namespace game {

// (reel, symbol index on the reel).
using DodozOvovCell = std::pair<std::int32_t, std::int32_t>;
using DodozOvovStickyEntry = std::pair<DodozOvovCell, const SlotSymbol*>;

struct DodozOvovStickySymbolsRespinResult {
    // The respin's screen with the sticky symbols laid over it.
    SlotGrid SymbolsState;
    // Its hits, their positions corrected to cells.
    std::vector<KVSlotLinesHitResult> LineHitResults;
    // Always empty: scatters count on the round's first screen.
    std::vector<KVSlotScatterHitResult> ScatterHitResults;
    std::vector<DodozOvovStickyEntry> AddedStickySymbolsPositions;
};

// Refilled in place by each session computed into it.
struct DodozOvovStickySymbolsRoundResult {
    std::vector<DodozOvovStickySymbolsRespinResult> Respins;
    SlotGrid FinalSymbolsState;
    // Percent of the bet.
    std::int64_t PayoutValue = 0;
};

class DodozOvovStickySymbolsSession {
public:
    static constexpr std::int32_t MaxRespins = 100;

    DodozOvovStickySymbolsSession(const KVSlotLineHitChecker& hitChecker, DodozOvovRandomSymbolsProvider& symbolsProvider,
                                  std::int32_t reelSize)
        : _symbolsProvider(&symbolsProvider), _hitChecker(&hitChecker), _reelSize(reelSize) {}

    // The session on a free spin's screen, replacing what the record held (a record nobody reads any
    // more: its respins and their hits go to the session's spares, which every record draws from, so a
    // warm session allocates nothing per respin); a screen with an empty reel throws
    // std::invalid_argument.
    void ComputeRoundInto(const SlotGrid& screen, DodozOvovStickySymbolsRoundResult& result);
    // Each position (reel x, row y) becomes (x, the index of the symbol covering row y), the symbol
    // size of reel x being sizes[x]; everything else of the hit is kept.
    std::vector<KVSlotLinesHitResult> GetCorrectedLineHitsWithStickySymbolsAdded(
        const std::vector<KVSlotLinesHitResult>& hits, const std::vector<std::int32_t>& sizes) const;

    const std::vector<DodozOvovStickyEntry>& StickySymbolsPositions() const { return _stickySymbolsPositions; }

private:
    DodozOvovRandomSymbolsProvider* _symbolsProvider;
    const KVSlotLineHitChecker* _hitChecker;
    std::vector<DodozOvovStickyEntry> _stickySymbolsPositions;
    std::int32_t _reelSize;
    std::vector<std::int32_t> _sizes;
    std::vector<DodozOvovStickySymbolsRespinResult> _spareRespins;
    std::vector<KVSlotLinesHitResult> _spareHits;
    std::size_t _longestSession = 0;

    void CopyScreen(const SlotGrid& from, SlotGrid& to) const;
    // Maps the hit's positions to cells in place.
    void CorrectPositions(KVSlotLinesHitResult& hit, const std::vector<std::int32_t>& sizes) const;
};

}  // namespace game
