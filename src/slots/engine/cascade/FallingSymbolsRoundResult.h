// A whole cascade round as the session computed it: its steps in order and the grid it ended on
// (a copy; the session's own grid goes on to the next round). A result the session computes into
// again (FallingSymbolsSession::ComputeRoundInto) keeps the storage of its steps, so rounds computed
// into a kept result allocate nothing once it has grown to the longest round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "slots/engine/SlotSymbol.h"
#include "slots/engine/cascade/FallingSymbolsRespinResult.h"

namespace game {

// Copies a grid into another, reusing the target's reels' storage.
inline void CopyGridInto(const SlotGrid& from, SlotGrid& to) {
    to.resize(from.size());
    for (std::size_t reel = 0; reel < from.size(); ++reel) to[reel].assign(from[reel].begin(), from[reel].end());
}

class FallingSymbolsRoundResult {
public:
    FallingSymbolsRoundResult() = default;
    FallingSymbolsRoundResult(std::vector<FallingSymbolsRespinResult> respins, SlotGrid finalSymbolsState)
        : _respins(std::move(respins)), _respinsCount(_respins.size()), _finalSymbolsState(std::move(finalSymbolsState)) {}

    std::span<const FallingSymbolsRespinResult> Respins() const { return {_respins.data(), _respinsCount}; }
    const SlotGrid& FinalSymbolsState() const { return _finalSymbolsState; }

    // No steps, keeping their storage (their hits go to the round's spare hits); the final grid keeps
    // its cells for the next round to overwrite.
    void ResetForReuse() {
        for (std::size_t i = 0; i < _respinsCount; ++i) _respins[i].ResetForReuse(_respins[i].Index(), _spareLineHits);
        _respinsCount = 0;
    }
    // A new last step numbered index, emptied; a reference good until the next call. When the round
    // outgrows its steps' storage, the storage doubles (see Reserve): a round deeper than any before it
    // then allocates only at a power of two, so a warm result practically never does.
    FallingSymbolsRespinResult& NextRespin(std::int32_t index, const std::vector<std::size_t>& actionsPerReel,
                                           std::size_t cells) {
        if (_respinsCount == _respins.size()) [[unlikely]]
            GrowRespins(std::max<std::size_t>(4, 2 * _respins.size()), actionsPerReel, cells);
        _respins[_respinsCount].ResetForReuse(index, _spareLineHits);
        return _respins[_respinsCount++];
    }
    // Room for `steps` steps, each new one with its groups after the hits ready for actionsPerReel
    // actions per reel and its hit list for one hit per cell, and for `hits` hits of `positions` cells
    // each; called between rounds, with the most a round of the session has needed.
    void Reserve(std::size_t steps, std::size_t hits, const std::vector<std::size_t>& actionsPerReel,
                 std::size_t positions) {
        if (_respins.size() < steps) [[unlikely]]
            GrowRespins(steps, actionsPerReel, positions);
        if (_spareLineHits.size() < hits) [[unlikely]]
            GrowSpareLineHits(_ownedLineHits + hits - _spareLineHits.size(), positions);
    }
    // A step's line hits as a checker fills them, reusing the storage of the hits earlier rounds dropped.
    // With fewer than `hits` spare hits left, the round's hits double first (at least to `hits` spare),
    // each new one with room for `positions` cells, so that a round with more hits than any before it
    // allocates only at a power of two.
    HitSink<KVSlotLinesHitResult> LineHitSink(FallingSymbolsRespinResult& step, std::size_t hits, std::size_t positions) {
        if (_spareLineHits.size() < hits)
            GrowSpareLineHits(std::max(2 * _ownedLineHits, _ownedLineHits + hits - _spareLineHits.size()), positions);
        return step.LineHitSink(_spareLineHits);
    }
    // The hits the round has made for its steps (in them or spare): as many as the richest round of
    // its session needed, once it was reserved for it.
    std::size_t OwnedLineHits() const { return _ownedLineHits; }
    // The grid the round ended on, copied into the storage of the last one.
    void SetFinalSymbolsState(const SlotGrid& grid) { CopyGridInto(grid, _finalSymbolsState); }

private:
    void GrowRespins(std::size_t steps, const std::vector<std::size_t>& actionsPerReel, std::size_t cells) {
        _respins.reserve(steps);
        while (_respins.size() < steps) {
            _respins.emplace_back(0);
            _respins.back().ReserveAfterHitResultsActionGroups(actionsPerReel);
            _respins.back().ReserveHits(cells);
        }
    }
    // Makes hits until the round owns `owned`, each with room for `positions` cells.
    void GrowSpareLineHits(std::size_t owned, std::size_t positions) {
        _spareLineHits.reserve(owned);
        for (; _ownedLineHits < owned; ++_ownedLineHits) {
            _spareLineHits.emplace_back();
            _spareLineHits.back().HitPositions.reserve(positions);
        }
    }

    // The first _respinsCount steps are the round's; those after them are storage kept for reuse.
    std::vector<FallingSymbolsRespinResult> _respins;
    std::size_t _respinsCount = 0;
    SlotGrid _finalSymbolsState;
    std::vector<KVSlotLinesHitResult> _spareLineHits;
    // The hits made for the spare list, in it or in a step.
    std::size_t _ownedLineHits = 0;
};

}  // namespace game
