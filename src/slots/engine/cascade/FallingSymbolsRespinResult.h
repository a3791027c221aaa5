// One step of a cascade round: the action groups played before its hits (only the first step, which
// clears and fills the grid, has any), the line hits of the grid the step evaluated, and the groups
// played after them (destroy, gravity, refill). The session fills it while it computes the round; a
// step of a reused round result is filled again in the storage of its last round (groups, their
// lists; the hits and their positions come from the session's spare hits), so that a warm session
// allocates nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/cascade/FallingSymbolsActionGroup.h"

namespace game {

class FallingSymbolsRespinResult {
public:
    explicit FallingSymbolsRespinResult(std::int32_t index) : _index(index) {}

    // An empty step numbered index, keeping the storage of its groups; its hits go to spare.
    void ResetForReuse(std::int32_t index, std::vector<KVSlotLinesHitResult>& spare) {
        _index = index;
        _preHitResultsCount = 0;
        _afterHitResultsCount = 0;
        RecycleHits(_lineHitResults, spare);
    }

    // Numbered index, for a step already emptied by ResetForReuse.
    void Renumber(std::int32_t index) { _index = index; }

    // The next group before (after) the hits, for FallingSymbolsUtils::FillActionGroup to fill. A step
    // keeps room for its groups (two before its hits, three after them) from its first, so the
    // references to its groups stay good while it takes the next.
    FallingSymbolsActionGroup& NextPreHitResultsActionGroup() { return NextGroup(_preHitResultsActions, _preHitResultsCount); }
    FallingSymbolsActionGroup& NextAfterHitResultsActionGroup() {
        return NextGroup(_afterHitResultsActions, _afterHitResultsCount);
    }
    // The step's line hits as a checker fills them, taking the storage of spare hits (the session's, so
    // that a step reached only by long rounds reuses the hits of the others).
    HitSink<KVSlotLinesHitResult> LineHitSink(std::vector<KVSlotLinesHitResult>& spare) {
        return HitSink<KVSlotLinesHitResult>(_lineHitResults, &spare);
    }

    // Storage for the two groups before the hits (the three after them), with room for
    // actionsPerReel[reel] actions on each reel, made before the step is first filled.
    void ReservePreHitResultsActionGroups(const std::vector<std::size_t>& actionsPerReel) {
        _preHitResultsActions.resize(std::max<std::size_t>(_preHitResultsActions.size(), 2));
        for (auto& group : _preHitResultsActions) group.Reserve(actionsPerReel);
    }
    void ReserveAfterHitResultsActionGroups(const std::vector<std::size_t>& actionsPerReel) {
        _afterHitResultsActions.resize(std::max<std::size_t>(_afterHitResultsActions.size(), 3));
        for (auto& group : _afterHitResultsActions) group.Reserve(actionsPerReel);
    }
    // Room for `hits` hits in the step's list.
    // Tested inline: a step that has had its room is not grown again, and most of them have.
    void ReserveHits(std::size_t hits) {
        if (_lineHitResults.capacity() < hits) [[unlikely]]
            _lineHitResults.reserve(hits);
    }
    // Room for `cells` positions in every hit of the step.
    void ReserveHitPositions(std::size_t cells) {
        for (auto& hit : _lineHitResults)
            if (hit.HitPositions.capacity() < cells) [[unlikely]]
                hit.HitPositions.reserve(cells);
    }

    std::span<const FallingSymbolsActionGroup> PreHitResultsActions() const {
        return {_preHitResultsActions.data(), _preHitResultsCount};
    }
    std::span<const FallingSymbolsActionGroup> AfterHitResultsActions() const {
        return {_afterHitResultsActions.data(), _afterHitResultsCount};
    }
    const std::vector<KVSlotLinesHitResult>& LineHitResults() const { return _lineHitResults; }
    // The step's number, from 0.
    std::int32_t Index() const { return _index; }

private:
    static FallingSymbolsActionGroup& NextGroup(std::vector<FallingSymbolsActionGroup>& groups, std::size_t& count) {
        // A step has two groups before its hits and three after them: room for them on the first add.
        if (groups.empty()) groups.reserve(3);
        if (count == groups.size()) groups.emplace_back();
        return groups[count++];
    }

    // The first ..Count groups are the step's; those after them are storage kept for reuse.
    std::vector<FallingSymbolsActionGroup> _preHitResultsActions;
    std::vector<FallingSymbolsActionGroup> _afterHitResultsActions;
    std::size_t _preHitResultsCount = 0;
    std::size_t _afterHitResultsCount = 0;
    std::vector<KVSlotLinesHitResult> _lineHitResults;
    std::int32_t _index;
};

}  // namespace game
