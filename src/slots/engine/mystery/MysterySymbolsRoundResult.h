// The mystery feature of one round, as MysterySymbolsSession computes it: either a respin chain (the
// respins, the final screen, the line hits that started the chain) or a single reveal (the screen
// before and after it, its hits, the cells it added, the reveal symbol). Fields the kind does not set
// are none. PayoutValue is the sum of the revealed screens' line hits in percent of the bet; scatter
// hits never enter it. A value; the session refills a kept one in place (ComputeRoundInto), its
// screens and hit lists keeping their storage.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/mystery/MysterySymbolsRespinResult.h"

namespace game {

class MysterySymbolsSession;

class MysterySymbolsRoundResult {
public:
    MysterySymbolsRoundResult() = default;

    const std::vector<MysterySymbolsRespinResult>& Respins() const { return _respins; }
    const SlotGrid& FinalSymbolsState() const { return _finalSymbolsState; }
    // The single reveal's fields: none for a respin chain.
    const SlotGrid* OriginalSymbolsState() const { return _single ? &_originalSymbolsState : nullptr; }
    const std::vector<SlotPosition>* MysterySymbolsPositions() const {
        return _single ? &_mysterySymbolsPositions : nullptr;
    }
    const std::vector<KVSlotLinesHitResult>* LineHitResults() const { return _single ? &_lineHitResults : nullptr; }
    const std::vector<KVSlotScatterHitResult>* ScatterHitResults() const {
        return _single ? &_scatterHitResults : nullptr;
    }
    // The respin chain's: none for a single reveal.
    const std::vector<KVSlotLinesHitResult>* InitialRespinsMysterySymbolsLineHitResults() const {
        return _single ? nullptr : &_initialRespinsMysterySymbolsLineHitResults;
    }
    // None for a respin chain.
    const SlotSymbol* DrawnSymbol() const { return _drawnSymbol; }
    std::int64_t PayoutValue() const { return _payoutValue; }

private:
    friend class MysterySymbolsSession;

    std::vector<MysterySymbolsRespinResult> _respins;
    SlotGrid _finalSymbolsState;
    bool _single = true;
    SlotGrid _originalSymbolsState;
    std::vector<SlotPosition> _mysterySymbolsPositions;
    std::vector<KVSlotLinesHitResult> _initialRespinsMysterySymbolsLineHitResults;
    std::vector<KVSlotLinesHitResult> _lineHitResults;
    std::vector<KVSlotScatterHitResult> _scatterHitResults;
    const SlotSymbol* _drawnSymbol = nullptr;
    std::int64_t _payoutValue = 0;
};

}  // namespace game
