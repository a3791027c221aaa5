// A whole cascade round as the session computed it: its steps in order and the grid it ended on
// (a copy; the session's own grid goes on to the next round).
#pragma once

#include <utility>
#include <vector>

#include "slots/engine/SlotSymbol.h"
#include "slots/engine/cascade/FallingSymbolsRespinResult.h"

namespace game {

class FallingSymbolsRoundResult {
public:
    FallingSymbolsRoundResult(std::vector<FallingSymbolsRespinResult> respins, SlotGrid finalSymbolsState)
        : _respins(std::move(respins)), _finalSymbolsState(std::move(finalSymbolsState)) {}

    const std::vector<FallingSymbolsRespinResult>& Respins() const { return _respins; }
    const SlotGrid& FinalSymbolsState() const { return _finalSymbolsState; }

private:
    std::vector<FallingSymbolsRespinResult> _respins;
    SlotGrid _finalSymbolsState;
};

}  // namespace game
