// A whole cascade round as the session computed it: its steps in order and the grid it ended on
// (a copy; the session's own grid goes on to the next round). A result the session computes into
// again (FallingSymbolsSession::ComputeRoundInto) fills its own steps again, takes more from the
// session's spares, which every result it computes into shares, and gives back those it did not
// need, so that a warm session allocates nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "slots/engine/SlotSymbol.h"
#include "slots/engine/cascade/FallingSymbolsRespinResult.h"

namespace game {

// Copies a grid into another, reusing the target's reels' storage; a reel of the same size is copied
// cell by cell in place (a cascade's screens are a few cells a reel, fewer than a block copy pays for).
// The grids' reel lists are read once into locals: the cells' stores could otherwise change them, as
// far as the compiler knows, and both lists were read again for every reel.
inline void CopyGridInto(const SlotGrid& from, SlotGrid& to) {
    const std::size_t reels = from.size();
    if (to.size() != reels) to.resize(reels);
    const std::vector<SlotSymbolInstance>* const sources = from.data();
    std::vector<SlotSymbolInstance>* const targets = to.data();
    for (std::size_t reel = 0; reel < reels; ++reel) {
        const auto& source = sources[reel];
        auto& target = targets[reel];
        if (target.size() != source.size()) [[unlikely]] {
            target.assign(source.begin(), source.end());
            continue;
        }
        const SlotSymbolInstance* cell = source.data();
        const SlotSymbolInstance* const end = cell + source.size();
        for (SlotSymbolInstance* copy = target.data(); cell != end; ++cell, ++copy) *copy = *cell;
    }
}

// The room a new step takes: per reel, actions for each group before its hits and after them; hits.
struct FallingSymbolsStepRoom {
    const std::vector<std::size_t>& preHitActionsPerReel;
    const std::vector<std::size_t>& afterHitActionsPerReel;
    std::size_t hits;
};

// The storage of the steps and hits a session's rounds have let go of, shared by every result it
// computes into: a result fills its own steps again in place and takes more from here when a round
// is longer than its last, giving back those a shorter round leaves over, so that the session makes a
// step or a hit only when more of them are held at once than ever before, not when each result of
// the pool meets a round longer or richer than its own last one. It makes no more steps than it
// lacks: what the results hold rises with the longest free-spin chain (the pool holds as many
// results, each keeping its last round's steps until computed into again), and a doubling would make
// up to twice that, at some twenty allocations a step.
class FallingSymbolsSpares {
public:
    // A spare step, emptied and numbered index; when none is left, a new one with the room asked
    // (the groups before its hits too, so that any step may serve as a round's first).
    // The step is appended to steps, moved there once.
    FallingSymbolsRespinResult& TakeStep(std::vector<FallingSymbolsRespinResult>& steps, std::int32_t index,
                                         const FallingSymbolsStepRoom& room) {
        if (_steps.empty()) [[unlikely]] {
            ++_ownedSteps;
            // Room to give every step back without growing.
            if (_steps.capacity() < _ownedSteps) _steps.reserve(2 * _ownedSteps);
            auto& step = steps.emplace_back(index);
            step.ReservePreHitResultsActionGroups(room.preHitActionsPerReel);
            step.ReserveAfterHitResultsActionGroups(room.afterHitActionsPerReel);
            step.ReserveHits(room.hits);
            return step;
        }
        // Given back emptied (GiveStep): only its number changes.
        auto& step = steps.emplace_back(std::move(_steps.back()));
        _steps.pop_back();
        step.Renumber(index);
        return step;
    }
    // A step the session has let go of, its hits emptied into the spare hits.
    void GiveStep(FallingSymbolsRespinResult&& step) {
        step.ResetForReuse(step.Index(), _lineHits);
        _steps.push_back(std::move(step));
    }
    // Where a step's hits go when it is emptied for reuse.
    std::vector<KVSlotLinesHitResult>& SpareLineHits() { return _lineHits; }
    // The spare hits, at least `hits` of them (a pass's worth, so that a checker never makes one); with
    // fewer, the hits owned double (at least to `hits` spare), each new one with room for `positions`
    // cells.
    std::vector<KVSlotLinesHitResult>& LineHits(std::size_t hits, std::size_t positions) {
        if (_lineHits.size() < hits) [[unlikely]] {
            const std::size_t owned = std::max(2 * _ownedLineHits, _ownedLineHits + hits - _lineHits.size());
            _lineHits.reserve(owned);
            for (; _ownedLineHits < owned; ++_ownedLineHits) _lineHits.emplace_back().HitPositions.reserve(positions);
        }
        return _lineHits;
    }

private:
    std::vector<FallingSymbolsRespinResult> _steps;
    std::vector<KVSlotLinesHitResult> _lineHits;
    // The steps and hits made for the spare lists, in them or in a result.
    std::size_t _ownedSteps = 0;
    std::size_t _ownedLineHits = 0;
};

class FallingSymbolsRoundResult {
public:
    FallingSymbolsRoundResult() = default;
    FallingSymbolsRoundResult(std::vector<FallingSymbolsRespinResult> respins, SlotGrid finalSymbolsState)
        : _respins(std::move(respins)), _finalSymbolsState(std::move(finalSymbolsState)), _steps(_respins.size()) {}

    std::span<const FallingSymbolsRespinResult> Respins() const { return {_respins.data(), _steps}; }
    const SlotGrid& FinalSymbolsState() const { return _finalSymbolsState; }

    // No steps: each is emptied where it is, its hits going to the spares, for NextRespin to fill
    // again; the final grid keeps its cells for the next round to overwrite. Steps stay in place
    // because handing each over to the spares and back (two moves of a step's four lists and a
    // destructor each way) cost more than the round's other bookkeeping together.
    void BeginReuse(FallingSymbolsSpares& spares) {
        std::vector<KVSlotLinesHitResult>& spareHits = spares.SpareLineHits();
        for (auto& step : _respins) step.ResetForReuse(step.Index(), spareHits);
        _steps = 0;
    }
    // The steps the round left over go back to the spares, for rounds longer than their results' last.
    void GiveUnusedStepsTo(FallingSymbolsSpares& spares) {
        if (_respins.size() == _steps) [[likely]]
            return;
        for (std::size_t step = _steps; step < _respins.size(); ++step) spares.GiveStep(std::move(_respins[step]));
        _respins.erase(_respins.begin() + static_cast<std::ptrdiff_t>(_steps), _respins.end());
    }
    // Room in the list of steps for `steps`, called between rounds with the most a round of the
    // session has needed, and the room a list of the round's hits should take (see LineHitsRoom).
    void Reserve(std::size_t steps, std::size_t lineHitsRoom) {
        // Tested inline: once a result has had its room, every round reaches this with it.
        if (_respins.capacity() < steps) [[unlikely]]
            _respins.reserve(steps);
        _lineHitsRoom = lineHitsRoom;
    }
    // A new last step numbered index, emptied: the next of the result's own, else a spare step (see
    // TakeStep); a reference good until the next call. Only after BeginReuse.
    FallingSymbolsRespinResult& NextRespin(std::int32_t index, FallingSymbolsSpares& spares,
                                           const FallingSymbolsStepRoom& room) {
        if (_steps < _respins.size()) [[likely]] {
            auto& step = _respins[_steps++];
            step.Renumber(index);
            return step;
        }
        ++_steps;
        return spares.TakeStep(_respins, index, room);
    }
    // Room for the hits of all the round's steps: as many as the richest round of its session had when
    // the round began, with a grid's worth more, rounded up to a power of two, so that a list a result
    // keeps for them grows once and again only at a power of two.
    std::size_t LineHitsRoom() const { return _lineHitsRoom; }
    // The grid the round ended on, copied into the storage of the last one.
    void SetFinalSymbolsState(const SlotGrid& grid) { CopyGridInto(grid, _finalSymbolsState); }

private:
    // The round's steps are the first _steps; those after them, between BeginReuse and
    // GiveUnusedStepsTo, are the last round's, emptied, for the next NextRespin.
    std::vector<FallingSymbolsRespinResult> _respins;
    SlotGrid _finalSymbolsState;
    std::size_t _steps = 0;
    std::size_t _lineHitsRoom = 0;
};

}  // namespace game
