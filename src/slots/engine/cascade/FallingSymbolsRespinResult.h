// One step of a cascade round: the action groups played before its hits (only the first step, which
// clears and fills the grid, has any), the line hits of the grid the step evaluated, and the groups
// played after them (destroy, gravity, refill). The session fills it while it computes the round.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/cascade/FallingSymbolsActionGroup.h"

namespace game {

class FallingSymbolsRespinResult {
public:
    explicit FallingSymbolsRespinResult(std::int32_t index) : _index(index) {}

    // A step has two groups before its hits and three after them: room for them on the first add.
    void AddPreHitResultsActionGroup(FallingSymbolsActionGroup group) {
        if (_preHitResultsActions.empty()) _preHitResultsActions.reserve(2);
        _preHitResultsActions.push_back(std::move(group));
    }
    void AddAfterHitResultsActionGroup(FallingSymbolsActionGroup group) {
        if (_afterHitResultsActions.empty()) _afterHitResultsActions.reserve(3);
        _afterHitResultsActions.push_back(std::move(group));
    }
    void SetLineHitResults(std::vector<KVSlotLinesHitResult> hits) { _lineHitResults = std::move(hits); }

    const std::vector<FallingSymbolsActionGroup>& PreHitResultsActions() const { return _preHitResultsActions; }
    const std::vector<FallingSymbolsActionGroup>& AfterHitResultsActions() const { return _afterHitResultsActions; }
    const std::vector<KVSlotLinesHitResult>& LineHitResults() const { return _lineHitResults; }
    // The step's number, from 0.
    std::int32_t Index() const { return _index; }

private:
    std::vector<FallingSymbolsActionGroup> _preHitResultsActions;
    std::vector<FallingSymbolsActionGroup> _afterHitResultsActions;
    std::vector<KVSlotLinesHitResult> _lineHitResults;
    std::int32_t _index;
};

}  // namespace game
