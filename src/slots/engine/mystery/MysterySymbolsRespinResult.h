// One respin of a mystery respin chain: the screen the reels stop on, the hits of the revealed screen,
// the cells where this respin added mystery symbols and the symbol they were revealed as. A value; the
// session refills a kept one in place.
#pragma once

#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotSymbol.h"

namespace game {

class MysterySymbolsSession;

class MysterySymbolsRespinResult {
public:
    MysterySymbolsRespinResult() = default;
    MysterySymbolsRespinResult(std::vector<KVSlotLinesHitResult> lineHitsResults,
                               std::vector<KVSlotScatterHitResult> scatterHitsResults,
                               std::vector<SlotPosition> addedMysterySymbolsPositions, SlotGrid symbolsState,
                               const SlotSymbol* drawnSymbol)
        : _symbolsState(std::move(symbolsState)), _lineHitResults(std::move(lineHitsResults)),
          _scatterHitResults(std::move(scatterHitsResults)),
          _addedMysterySymbolsPositions(std::move(addedMysterySymbolsPositions)), _drawnSymbol(drawnSymbol) {}

    // As drawn when the respin added mystery cells; with the mystery symbol on every sticky cell when
    // it added none.
    const SlotGrid& SymbolsState() const { return _symbolsState; }
    const std::vector<KVSlotLinesHitResult>& LineHitResults() const { return _lineHitResults; }
    const std::vector<KVSlotScatterHitResult>& ScatterHitResults() const { return _scatterHitResults; }
    const std::vector<SlotPosition>& AddedMysterySymbolsPositions() const { return _addedMysterySymbolsPositions; }
    const SlotSymbol* DrawnSymbol() const { return _drawnSymbol; }

private:
    friend class MysterySymbolsSession;
    SlotGrid _symbolsState;
    std::vector<KVSlotLinesHitResult> _lineHitResults;
    std::vector<KVSlotScatterHitResult> _scatterHitResults;
    std::vector<SlotPosition> _addedMysterySymbolsPositions;
    const SlotSymbol* _drawnSymbol = nullptr;
};

}  // namespace game
