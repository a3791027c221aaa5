// The mystery feature of one round, as MysterySymbolsSession computes it: either a respin chain (the
// respins, the final screen, the line hits that started the chain) or a single reveal (the screen
// before and after it, its hits, the cells it added, the reveal symbol). Fields the kind does not set
// are none. PayoutValue is the sum of the revealed screens' line hits in percent of the bet; scatter
// hits never enter it. A value.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/mystery/MysterySymbolsRespinResult.h"

namespace game {

class MysterySymbolsRoundResult {
public:
    // A respin chain.
    MysterySymbolsRoundResult(std::vector<MysterySymbolsRespinResult> respins, SlotGrid finalSymbolsState,
                              std::vector<KVSlotLinesHitResult> initialMysterySymbolsLines, std::int64_t payoutValue)
        : _respins(std::move(respins)), _finalSymbolsState(std::move(finalSymbolsState)),
          _initialRespinsMysterySymbolsLineHitResults(std::move(initialMysterySymbolsLines)),
          _payoutValue(payoutValue) {}

    // A single reveal.
    MysterySymbolsRoundResult(std::vector<MysterySymbolsRespinResult> respins, SlotGrid finalSymbolsState,
                              SlotGrid originalSymbolState, std::vector<KVSlotLinesHitResult> lineHitsResults,
                              std::vector<KVSlotScatterHitResult> scatterHitsResult,
                              std::vector<SlotPosition> mysterySymbolsPositions, const SlotSymbol* drawnSymbol,
                              std::int64_t payoutValue)
        : _respins(std::move(respins)), _finalSymbolsState(std::move(finalSymbolsState)),
          _originalSymbolsState(std::move(originalSymbolState)), _mysterySymbolsPositions(std::move(mysterySymbolsPositions)),
          _lineHitResults(std::move(lineHitsResults)), _scatterHitResults(std::move(scatterHitsResult)),
          _drawnSymbol(drawnSymbol), _payoutValue(payoutValue) {}

    const std::vector<MysterySymbolsRespinResult>& Respins() const { return _respins; }
    const SlotGrid& FinalSymbolsState() const { return _finalSymbolsState; }
    const std::optional<SlotGrid>& OriginalSymbolsState() const { return _originalSymbolsState; }
    const std::optional<std::vector<SlotPosition>>& MysterySymbolsPositions() const { return _mysterySymbolsPositions; }
    const std::optional<std::vector<KVSlotLinesHitResult>>& InitialRespinsMysterySymbolsLineHitResults() const {
        return _initialRespinsMysterySymbolsLineHitResults;
    }
    const std::optional<std::vector<KVSlotLinesHitResult>>& LineHitResults() const { return _lineHitResults; }
    const std::optional<std::vector<KVSlotScatterHitResult>>& ScatterHitResults() const { return _scatterHitResults; }
    // None for a respin chain.
    const SlotSymbol* DrawnSymbol() const { return _drawnSymbol; }
    std::int64_t PayoutValue() const { return _payoutValue; }

private:
    std::vector<MysterySymbolsRespinResult> _respins;
    SlotGrid _finalSymbolsState;
    std::optional<SlotGrid> _originalSymbolsState;
    std::optional<std::vector<SlotPosition>> _mysterySymbolsPositions;
    std::optional<std::vector<KVSlotLinesHitResult>> _initialRespinsMysterySymbolsLineHitResults;
    std::optional<std::vector<KVSlotLinesHitResult>> _lineHitResults;
    std::optional<std::vector<KVSlotScatterHitResult>> _scatterHitResults;
    const SlotSymbol* _drawnSymbol = nullptr;
    std::int64_t _payoutValue;
};

}  // namespace game
