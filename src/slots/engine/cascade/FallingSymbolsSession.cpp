/*
 * Runs cascade rounds on one kept grid and records each step in a round result. Both kinds of
 * round share a frame: BeginRound readies the result, an opening pair of groups clears and fills
 * the grid, a loop alternates FindHits with DestroyFallAndRefill, and EndRound stores the final
 * grid and updates the size records. They differ in where the opening symbols come from and in
 * which hits or cells survive a pass. The grid, the spare storage and the scratch screens belong
 * to the session and carry over between calls, so rounds on one session must run one after
 * another.
 */
#include "slots/engine/cascade/FallingSymbolsSession.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "slots/engine/cascade/FallingSymbolsUtils.h"

namespace game {
namespace {

bool IsWildMatch(const SlotSymbol& symbol) {
    return symbol.matchType == SlotSymbol::KVMatchType::WILD || symbol.matchType == SlotSymbol::KVMatchType::WILD_LINE;
}

// Reel first, then row, with no bounds check: a negative coordinate would wrap to a huge index.
// The positions used here come from lists that CheckLaidOver has already accepted.
SlotSymbolInstance& CellOf(SlotGrid& grid, const SlotPosition& position) {
    return grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

const SlotSymbolInstance& CellOf(const SlotGrid& grid, const SlotPosition& position) {
    return grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

}  // namespace

// The checker and the persisting symbol are kept as pointers, so both must outlive the session.
FallingSymbolsSession::FallingSymbolsSession(const KVSlotLineHitChecker& hitChecker,
                                             const std::vector<std::int32_t>& reelSizes,
                                             const SlotSymbol* persistingSymbol)
    : _hitChecker(&hitChecker), _reelsCount(static_cast<std::int32_t>(reelSizes.size())),
      _currentSymbolsState(reelSizes), _persistingSymbol(persistingSymbol) {
    // For reels of 3, 4 and 3 rows this gives group capacities 6, 8, 6, after-hit capacities 3, 4,
    // 3 and 10 cells.
    for (const std::int32_t rows : reelSizes) {
        _groupCapacity.push_back(2 * static_cast<std::size_t>(rows));
        _afterGroupCapacity.push_back(static_cast<std::size_t>(rows));
        _cellsCount += static_cast<std::size_t>(rows);
    }
}

void FallingSymbolsSession::OverrideSymbolsProvider(KVSlotSymbolsProvider* provider) {
    if (provider == nullptr) throw std::invalid_argument("a cascade session needs a symbols provider");
    // The reel count is compared only for a provider that has a config reference; one without it
    // is accepted as it is. A refused provider leaves the earlier one in place.
    if (provider->HasConfigReference() && static_cast<std::int32_t>(provider->ReelsSizes().size()) != _reelsCount)
        throw std::invalid_argument("the symbols provider draws " + std::to_string(provider->ReelsSizes().size()) +
                                    " reels, the cascade grid has " + std::to_string(_reelsCount));
    _symbolsProvider = provider;
}

KVSlotSymbolsProvider& FallingSymbolsSession::Provider() const {
    if (_symbolsProvider == nullptr)
        throw std::logic_error("a cascade round needs a symbols provider: call OverrideSymbolsProvider first");
    return *_symbolsProvider;
}

// A non-wild persisting symbol is matched by address, so an equal symbol stored elsewhere does not
// keep a hit. With no persisting symbol no hit is kept, whatever the round's flags say.
bool FallingSymbolsSession::KeepsHit(const KVSlotLinesHitResult& hit) const {
    if (_persistingSymbol == nullptr) return false;
    return IsWildMatch(*_persistingSymbol) ? hit.HitWithWild : hit.HitSymbol == _persistingSymbol;
}

// Reserves only for a group that has no reels yet and hands the same group back, so the call can
// sit directly in an argument list.
FallingSymbolsActionGroup& FallingSymbolsSession::Group(FallingSymbolsActionGroup& group) const {
    if (group.ReelsCount() == 0) group.Reserve(_groupCapacity);
    return group;
}

void FallingSymbolsSession::FindHits(FallingSymbolsRespinResult& step, const SlotGrid& grid, bool afterCascade) {
    // A cluster checker finds at most one hit per cell, each of at most every cell; a hit another
    // checker finds beyond them takes the same room once it is made.
    step.ReserveHits(_cellsCount);
    auto sink = step.LineHitSink(_spares.LineHits(_cellsCount, _cellsCount));
    if (afterCascade)
        _hitChecker->FindLineHitsAfterCascade(grid, sink);
    else
        _hitChecker->FindLineHits(grid, sink);
    step.ReserveHitPositions(_cellsCount);
}

// All hits are marked before the single grid call, because their positions refer to the grid as it
// was evaluated; letting cells fall between two hits would make the later positions point at other
// symbols. It also runs when nothing gets marked, so each evaluated step still receives its three
// groups.
void FallingSymbolsSession::DestroyFallAndRefill(FallingSymbolsRespinResult& step, bool persistingSymbolsActive,
                                                 const std::optional<SlotPosition>& keep) {
    for (const auto& hit : step.LineHitResults())
        if (!(persistingSymbolsActive && KeepsHit(hit))) _currentSymbolsState.MarkHit(hit, keep);
    // The step's groups stay where they are while it takes the next (see NextAfterHitResultsActionGroup).
    auto& destroyed = Group(step.NextAfterHitResultsActionGroup());
    // The groups are taken in separate statements to fix their order as destroy, fall, refill. C++
    // does not specify the order in which arguments are evaluated, so three calls inside one
    // argument list could swap them.
    auto& fallen = Group(step.NextAfterHitResultsActionGroup());
    _currentSymbolsState.DestroyFallAndRefill(Provider(), destroyed, fallen, Group(step.NextAfterHitResultsActionGroup()));
}

// With 15 cells and records of 5 steps and 12 hits, this reserves 8 steps and 32 hits (12 + 15 =
// 27, rounded up). Before the first round the records are 0, which gives 1 step and 16 hits.
void FallingSymbolsSession::BeginRound(FallingSymbolsRoundResult& result) {
    result.BeginReuse(_spares);
    // Room for the longest and richest round this session has computed, rounded up to a power of two,
    // so that each result of a machine's pool grows its lists to it at once rather than by doubling on
    // its own, and grows them again only when a round of the session passes the next power of two.
    result.Reserve(std::bit_ceil(_mostSteps), std::bit_ceil(_mostHits + _cellsCount));
}

void FallingSymbolsSession::EndRound(FallingSymbolsRoundResult& result) {
    result.GiveUnusedStepsTo(_spares);
    result.SetFinalSymbolsState(_currentSymbolsState.Cells());
    // The hits are summed over all steps of the round. The two records grow independently, so the
    // longest and the richest round may be different ones.
    std::size_t hits = 0;
    for (const auto& step : result.Respins()) hits += step.LineHitResults().size();
    _mostSteps = std::max(_mostSteps, result.Respins().size());
    _mostHits = std::max(_mostHits, hits);
}

FallingSymbolsRoundResult FallingSymbolsSession::ComputeRound(bool persistingSymbolsActive, bool persistingRound) {
    FallingSymbolsRoundResult result;
    ComputeRoundInto(result, persistingSymbolsActive, persistingRound);
    return result;
}

void FallingSymbolsSession::ComputeRoundInto(FallingSymbolsRoundResult& result, bool persistingSymbolsActive,
                                             bool persistingRound, SlotGrid* firstScreen) {
    // Fetched before BeginRound, so a missing provider throws while the result still holds its
    // previous round.
    KVSlotSymbolsProvider& provider = Provider();
    BeginRound(result);
    auto* step = &result.NextRespin(0, _spares, StepRoom());
    // Symbols stay from the last round only when both flags are set. With persistingSymbolsActive
    // alone the round starts from a cleared grid, yet hits that KeepsHit accepts still survive its
    // passes.
    const SlotSymbol* staying = persistingSymbolsActive && persistingRound ? _persistingSymbol : nullptr;
    auto& removed = Group(step->NextPreHitResultsActionGroup());
    _currentSymbolsState.ClearAllButAndRefill(staying, provider, removed, Group(step->NextPreHitResultsActionGroup()));
    // Copied before the first pass, which may already destroy and refill cells.
    if (firstScreen != nullptr) CopyGridInto(_currentSymbolsState.Cells(), *firstScreen);

    for (std::int32_t pass = 0;; ++pass) {
        FindHits(*step, _currentSymbolsState.Cells(), pass > 0);
        const auto& hits = step->LineHitResults();
        // Must use the same condition as the marking in DestroyFallAndRefill. Testing for an empty
        // hit list would not do: when all hits are kept the grid no longer changes, and the same
        // hits would be found again until the pass limit.
        const bool destroysAny = std::any_of(hits.begin(), hits.end(), [&](const KVSlotLinesHitResult& hit) {
            return !(persistingSymbolsActive && KeepsHit(hit));
        });
        DestroyFallAndRefill(*step, persistingSymbolsActive, std::nullopt);
        if (!destroysAny) break;
        step = &result.NextRespin(pass + 1, _spares, StepRoom());
        // Checked after the next step is opened, so a round cut off by the limit ends in a step
        // without hits: pass 99 opens step 100, then 100 >= 100 leaves the loop with 101 steps.
        if (pass + 1 >= MaxHitPasses) break;
    }
    EndRound(result);
}

// Both grids are checked because the modified symbols may have another shape than the cascade
// grid. The reel test comes first and short-circuits: with three modified reels, position (3, 0)
// fails before modifiedSymbols[3] is read.
void FallingSymbolsSession::CheckLaidOver(const SlotGrid& modifiedSymbols, const SlotPosition& position) const {
    const bool inModified = position.first >= 0 && static_cast<std::size_t>(position.first) < modifiedSymbols.size() &&
                            position.second >= 0 &&
                            static_cast<std::size_t>(position.second) <
                                modifiedSymbols[static_cast<std::size_t>(position.first)].size();
    if (!_currentSymbolsState.Contains(position) || !inModified)
        throw std::invalid_argument("laid-over cell (" + std::to_string(position.first) + ", " +
                                    std::to_string(position.second) +
                                    ") lies outside the cascade grid or the modified symbols");
}

FallingSymbolsRoundResult FallingSymbolsSession::ComputeRoundReplacingSymbols(
    const std::vector<KVSlotDrawnReel>& symbolsDraw, const SlotGrid* modifiedSymbols,
    const std::vector<SlotPosition>& additionalSymbols, const std::optional<SlotPosition>& guarantedWildPos) {
    FallingSymbolsRoundResult result;
    ComputeRoundReplacingSymbolsInto(result, symbolsDraw, modifiedSymbols, additionalSymbols, guarantedWildPos);
    return result;
}

void FallingSymbolsSession::ComputeRoundReplacingSymbolsInto(FallingSymbolsRoundResult& result,
                                                             const std::vector<KVSlotDrawnReel>& symbolsDraw,
                                                             const SlotGrid* modifiedSymbols,
                                                             const std::vector<SlotPosition>& additionalSymbols,
                                                             const std::optional<SlotPosition>& guarantedWildPos) {
    // Reduces each drawn reel to its symbols so that both overloads can share one template.
    _drawn.clear();
    for (const auto& reel : symbolsDraw) _drawn.emplace_back(reel.symbols);
    ComputeRoundReplacingDrawnInto(result, _drawn, modifiedSymbols, additionalSymbols, guarantedWildPos);
}

void FallingSymbolsSession::ComputeRoundReplacingSymbolsInto(FallingSymbolsRoundResult& result,
                                                             const SlotGrid& symbolsDraw,
                                                             const SlotGrid* modifiedSymbols,
                                                             const std::vector<SlotPosition>& additionalSymbols,
                                                             const std::optional<SlotPosition>& guarantedWildPos) {
    ComputeRoundReplacingDrawnInto(result, symbolsDraw, modifiedSymbols, additionalSymbols, guarantedWildPos);
}

template <class Draw>
void FallingSymbolsSession::ComputeRoundReplacingDrawnInto(FallingSymbolsRoundResult& result, const Draw& drawn,
                                                           const SlotGrid* modifiedSymbols,
                                                           const std::vector<SlotPosition>& additionalSymbols,
                                                           const std::optional<SlotPosition>& guarantedWildPos) {
    // Every refusal comes before the grid or the result changes.
    Provider();
    _currentSymbolsState.CheckFits(drawn);
    // Without modifiedSymbols the additional and guaranteed positions are neither checked nor
    // used.
    if (modifiedSymbols != nullptr) {
        for (const auto& position : additionalSymbols) CheckLaidOver(*modifiedSymbols, position);
        if (guarantedWildPos) CheckLaidOver(*modifiedSymbols, *guarantedWildPos);
    }
    BeginRound(result);
    auto* step = &result.NextRespin(0, _spares, StepRoom());
    auto& removed = Group(step->NextPreHitResultsActionGroup());
    _currentSymbolsState.ClearAndPlace(drawn, removed, Group(step->NextPreHitResultsActionGroup()));

    // Both lists are members reused between rounds; a leftover carried cell would be laid over the
    // first pass of this one.
    _consumed.assign(additionalSymbols.size(), 0);
    _carried.clear();
    std::optional<SlotPosition> keep;

    for (std::int32_t pass = 0;; ++pass) {
        const SlotGrid* evaluated = &_currentSymbolsState.Cells();
        if (modifiedSymbols != nullptr) {
            // Laid-over instances exist only on this copy, rebuilt in each pass. The hits found on
            // it are then destroyed in the real grid, whose own symbols lie under the overlay.
            CopyGridInto(_currentSymbolsState.Cells(), _evaluationScreen);
            if (pass == 0) {
                for (const auto& position : additionalSymbols)
                    CellOf(_evaluationScreen, position) = CellOf(*modifiedSymbols, position);
                if (guarantedWildPos) CellOf(_evaluationScreen, *guarantedWildPos) = CellOf(*modifiedSymbols, *guarantedWildPos);
            }
            // A carried symbol stays at its position and does not fall with the grid, so it is
            // read back from the same cell of the screen evaluated in the previous pass.
            for (const auto& position : _carried)
                CellOf(_evaluationScreen, position) = CellOf(_previousEvaluationScreen, position);
            _carried.clear();
            // Added without looking at _consumed, so the guaranteed cell is carried on even if it
            // is also listed in additionalSymbols and has taken part in a hit.
            if (guarantedWildPos) _carried.push_back(*guarantedWildPos);
            keep = guarantedWildPos;
            evaluated = &_evaluationScreen;
        }

        FindHits(*step, *evaluated, pass > 0);
        DestroyFallAndRefill(*step, false, keep);
        const auto& hits = step->LineHitResults();

        if (modifiedSymbols != nullptr) {
            // A flag, once set, lasts for the round. If the symbol laid over (1, 2) is hit in pass
            // 0, that cell is not carried, and pass 1 evaluates the grid's own symbol there.
            for (std::size_t i = 0; i < additionalSymbols.size(); ++i) {
                for (const auto& hit : hits)
                    if (std::find(hit.HitPositions.begin(), hit.HitPositions.end(), additionalSymbols[i]) !=
                        hit.HitPositions.end())
                        _consumed[i] = 1;
                if (!_consumed[i]) _carried.push_back(additionalSymbols[i]);
            }
            // Makes the screen just evaluated the source for the carried cells; the other buffer
            // is overwritten by the copy at the start of the next pass.
            std::swap(_evaluationScreen, _previousEvaluationScreen);
        }
        // An empty list is a sufficient test here, since this round passes false for persisting
        // symbols and therefore marks every hit.
        if (hits.empty()) break;
        step = &result.NextRespin(pass + 1, _spares, StepRoom());
        if (pass + 1 >= MaxHitPasses) break;
    }
    EndRound(result);
}

}  // namespace game
