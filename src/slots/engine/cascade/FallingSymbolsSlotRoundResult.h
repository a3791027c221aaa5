// Base of the cascade machines' round results: the base round record plus the cascade round. How the
// steps' hits pay is each machine's decision, made in its own subclass; this base has no bonus game.
// A machine keeps its results in a RoundResultPool and computes each round into a free one's
// FallingSymbolsRoundResult, so that its paid spins allocate nothing once warm.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/cascade/FallingSymbolsRoundResult.h"

namespace game {

class FallingSymbolsSlotRoundResult : public BaseSlotRoundResult {
public:
    // An empty result, to be filled after ResetForReuse.
    FallingSymbolsSlotRoundResult() = default;
    FallingSymbolsSlotRoundResult(SlotGrid firstDraw, ::game::FallingSymbolsRoundResult fallingSymbolsRoundResult,
                                  std::vector<KVSlotScatterHitResult> scatterHitResults,
                                  std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
          FallingSymbolsRoundResult(std::move(fallingSymbolsRoundResult)) {}

    bool HasBonusGameResult() const override { return false; }

    // Readies a result nobody reads any more for another round at this bet; the cascade round stays
    // as it was until the session computes into it and takes its storage back.
    void ResetForReuse(std::int64_t bet) { BaseSlotRoundResult::ResetForReuse(bet); }

    // Copies the hits of the given passes (all of them by default) into the sink, reusing the
    // storage of the hits it holds in spare; the cascade round's own hits stay where they are.
    static void CopyPassLineHits(std::span<const FallingSymbolsRespinResult> passes, HitSink<KVSlotLinesHitResult> sink) {
        for (const auto& pass : passes)
            for (const auto& hit : pass.LineHitResults()) {
                auto& copy = sink.Next();
                copy.HitPositions.assign(hit.HitPositions.begin(), hit.HitPositions.end());
                copy.Set(hit.LineIndex, hit.Line, hit.Length(), hit.WildHits, hit.HitSymbol, hit.PayoutValue);
            }
    }
    // Every pass's hits as the round's line hits, in a list with room for the richest round of the
    // session, so that each result of a pool grows it once.
    void JoinPassLineHits() {
        if (const std::size_t room = FallingSymbolsRoundResult.LineHitsRoom(); LineHitResults.capacity() < room) [[unlikely]]
            LineHitResults.reserve(room);
        CopyPassLineHits(FallingSymbolsRoundResult.Respins(), LineHitSink());
    }

    ::game::FallingSymbolsRoundResult FallingSymbolsRoundResult;
};

}  // namespace game
