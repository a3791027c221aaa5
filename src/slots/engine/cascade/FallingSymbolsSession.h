// The cascade round of a falling-symbols machine, one session per machine, driven by the machine's
// PlayRound. A round clears the grid kept from the last round (all of it, or all but the staying
// persisting symbols), fills it, then makes hit passes: evaluate, destroy the hits, let the cells above
// fall, refill from the top, until a pass destroys nothing or 100 passes were made. Each step records
// the action groups the reels play and the hits of its pass. Cost per pass: one hit evaluation plus
// O(cells). Randomness is the provider's, which must be set (OverrideSymbolsProvider) before a round.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "slots/engine/HitCheckers.h"
#include "slots/engine/SymbolsProvider.h"
#include "slots/engine/cascade/FallingSymbolsGrid.h"
#include "slots/engine/cascade/FallingSymbolsRoundResult.h"

namespace game {

class FallingSymbolsSession {
public:
    // A round makes at most this many hit passes; the step after the last pass has no hits.
    static constexpr std::int32_t MaxHitPasses = 100;

    // persistingSymbol: the symbol whose instances may stay on the grid, or none.
    FallingSymbolsSession(const KVSlotLineHitChecker& hitChecker, const std::vector<std::int32_t>& reelSizes,
                          const SlotSymbol* persistingSymbol = nullptr);

    // The provider that fills empty cells from now on (the free-spin draw in free spins). Throws
    // std::invalid_argument for none, or for a provider configured with another number of reels.
    void OverrideSymbolsProvider(KVSlotSymbolsProvider* provider);

    // A round that draws its own symbols cell by cell. With persistingSymbolsActive the hits holding the
    // persisting symbol stay (for a wild persisting symbol: every hit with a wild); with both flags the
    // persisting symbols also stay on the grid from the last round.
    FallingSymbolsRoundResult ComputeRound(bool persistingSymbolsActive, bool persistingRound);
    // The same round computed into a kept result, replacing what it held and reusing its storage: once
    // the result and the session have grown to the longest round, a round allocates nothing.
    // With firstScreen, the grid as the first step filled it is copied there (the staying persisting
    // symbols included).
    void ComputeRoundInto(FallingSymbolsRoundResult& result, bool persistingSymbolsActive, bool persistingRound,
                          SlotGrid* firstScreen = nullptr);

    // A round that starts from a drawn screen. With modifiedSymbols, the cells of additionalSymbols and
    // guarantedWildPos are evaluated with modifiedSymbols' instances laid over the grid: a laid-over
    // symbol counts in every pass until it takes part in a hit, the guaranteed one in every pass, and
    // the guaranteed cell is never destroyed. Throws std::invalid_argument when the draw or a position
    // does not fit the grid.
    FallingSymbolsRoundResult ComputeRoundReplacingSymbols(const std::vector<KVSlotDrawnReel>& symbolsDraw,
                                                           const SlotGrid* modifiedSymbols,
                                                           const std::vector<SlotPosition>& additionalSymbols,
                                                           const std::optional<SlotPosition>& guarantedWildPos);
    // The same round computed into a kept result, as ComputeRoundInto does. The result is left as it
    // was when the draw or a position is refused.
    void ComputeRoundReplacingSymbolsInto(FallingSymbolsRoundResult& result,
                                          const std::vector<KVSlotDrawnReel>& symbolsDraw,
                                          const SlotGrid* modifiedSymbols,
                                          const std::vector<SlotPosition>& additionalSymbols,
                                          const std::optional<SlotPosition>& guarantedWildPos);
    // The same from a drawn screen kept as a grid, one list per reel.
    void ComputeRoundReplacingSymbolsInto(FallingSymbolsRoundResult& result, const SlotGrid& symbolsDraw,
                                          const SlotGrid* modifiedSymbols,
                                          const std::vector<SlotPosition>& additionalSymbols,
                                          const std::optional<SlotPosition>& guarantedWildPos);

    const SlotGrid& CurrentSymbolsState() const { return _currentSymbolsState.Cells(); }

private:
    KVSlotSymbolsProvider& Provider() const;
    bool KeepsHit(const KVSlotLinesHitResult& hit) const;
    // The group for the grid's next operation, with room for it on its first use.
    FallingSymbolsActionGroup& Group(FallingSymbolsActionGroup& group) const;
    // The room a new step takes.
    FallingSymbolsStepRoom StepRoom() const { return {_groupCapacity, _afterGroupCapacity, _cellsCount}; }
    // A result emptied and made as roomy as this session's longest round; the session's records kept.
    void BeginRound(FallingSymbolsRoundResult& result);
    void EndRound(FallingSymbolsRoundResult& result);
    // Finds the grid's hits into the list of the round's step, taking the storage of spare hits;
    // afterCascade on every pass but a round's first, whose grid is the last pass's after its destroy,
    // fall and refill (evaluated with laid-over symbols, it differs from the last evaluated screen only
    // where those changed the grid), so that the checker may search only what they changed.
    void FindHits(FallingSymbolsRespinResult& step, const SlotGrid& grid, bool afterCascade);
    // The three groups after a pass's hits (the step's own): destroy, gravity, refill.
    void DestroyFallAndRefill(FallingSymbolsRespinResult& step, bool persistingSymbolsActive,
                              const std::optional<SlotPosition>& keep);
    void CheckLaidOver(const SlotGrid& modifiedSymbols, const SlotPosition& position) const;
    // ComputeRoundReplacingSymbolsInto from a draw of FallingSymbolsGrid's (_drawn, or a grid as it is).
    template <class Draw>
    void ComputeRoundReplacingDrawnInto(FallingSymbolsRoundResult& result, const Draw& drawn,
                                        const SlotGrid* modifiedSymbols,
                                        const std::vector<SlotPosition>& additionalSymbols,
                                        const std::optional<SlotPosition>& guarantedWildPos);

    KVSlotSymbolsProvider* _symbolsProvider = nullptr;
    const KVSlotLineHitChecker* _hitChecker;
    std::int32_t _reelsCount;
    FallingSymbolsGrid _currentSymbolsState;
    const SlotSymbol* _persistingSymbol;

    SlotGrid _evaluationScreen;
    SlotGrid _previousEvaluationScreen;
    // Per laid-over cell of ComputeRoundReplacingSymbols: whether a hit took it; the cells laid over
    // again in the next pass.
    std::vector<char> _consumed;
    FallingSymbolsGrid::DrawnReels _drawn;
    std::vector<SlotPosition> _carried;
    // Room a new group takes for each reel (before the hits, clearing and falling: two actions per
    // cell; after them, destroy, fall or refill: one), and a new hit for its cells, so that reused
    // steps never grow their lists after their first round.
    std::vector<std::size_t> _groupCapacity;
    std::vector<std::size_t> _afterGroupCapacity;
    std::size_t _cellsCount = 0;
    // The steps the results' rounds left over, and the hits of the steps emptied for reuse.
    FallingSymbolsSpares _spares;
    // The most steps and the most hits of one round so far.
    std::size_t _mostSteps = 0;
    std::size_t _mostHits = 0;
};

}  // namespace game
