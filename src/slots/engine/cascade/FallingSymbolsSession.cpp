#include "slots/engine/cascade/FallingSymbolsSession.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "slots/engine/cascade/FallingSymbolsUtils.h"

namespace game {
namespace {

bool IsWildMatch(const SlotSymbol& symbol) {
    return symbol.matchType == SlotSymbol::KVMatchType::WILD || symbol.matchType == SlotSymbol::KVMatchType::WILD_LINE;
}

void CopyInto(const SlotGrid& from, SlotGrid& to) {
    to.resize(from.size());
    for (std::size_t reel = 0; reel < from.size(); ++reel) to[reel].assign(from[reel].begin(), from[reel].end());
}

SlotSymbolInstance& CellOf(SlotGrid& grid, const SlotPosition& position) {
    return grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

const SlotSymbolInstance& CellOf(const SlotGrid& grid, const SlotPosition& position) {
    return grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

}  // namespace

FallingSymbolsSession::FallingSymbolsSession(const KVSlotLineHitChecker& hitChecker,
                                             const std::vector<std::int32_t>& reelSizes,
                                             const SlotSymbol* persistingSymbol)
    : _hitChecker(&hitChecker), _reelsCount(static_cast<std::int32_t>(reelSizes.size())),
      _currentSymbolsState(reelSizes), _persistingSymbol(persistingSymbol) {}

void FallingSymbolsSession::OverrideSymbolsProvider(KVSlotSymbolsProvider* provider) {
    if (provider == nullptr) throw std::invalid_argument("a cascade session needs a symbols provider");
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

bool FallingSymbolsSession::KeepsHit(const KVSlotLinesHitResult& hit) const {
    if (_persistingSymbol == nullptr) return false;
    return IsWildMatch(*_persistingSymbol) ? hit.HitWithWild : hit.HitSymbol == _persistingSymbol;
}

FallingSymbolsActionGroup FallingSymbolsSession::TakeGroup() {
    auto group = FallingSymbolsUtils::ToActionGroup(_actions, _reelsCount);
    _actions.clear();
    return group;
}

void FallingSymbolsSession::DestroyFallAndRefill(FallingSymbolsRespinResult& step,
                                                 const std::vector<KVSlotLinesHitResult>& hits,
                                                 bool persistingSymbolsActive, const std::optional<SlotPosition>& keep) {
    for (const auto& hit : hits)
        if (!(persistingSymbolsActive && KeepsHit(hit))) _currentSymbolsState.DestroyHit(hit, keep, _actions);
    step.AddAfterHitResultsActionGroup(TakeGroup());
    _currentSymbolsState.Gravity(_actions);
    step.AddAfterHitResultsActionGroup(TakeGroup());
    _currentSymbolsState.Refill(Provider(), _actions);
    step.AddAfterHitResultsActionGroup(TakeGroup());
}

FallingSymbolsRoundResult FallingSymbolsSession::ComputeRound(bool persistingSymbolsActive, bool persistingRound) {
    KVSlotSymbolsProvider& provider = Provider();
    _actions.clear();
    std::vector<FallingSymbolsRespinResult> steps;
    steps.emplace_back(0);
    const SlotSymbol* staying = persistingSymbolsActive && persistingRound ? _persistingSymbol : nullptr;
    _currentSymbolsState.ClearAllBut(staying, _actions);
    steps.back().AddPreHitResultsActionGroup(TakeGroup());
    _currentSymbolsState.Refill(provider, _actions);
    steps.back().AddPreHitResultsActionGroup(TakeGroup());

    for (std::int32_t pass = 0;; ++pass) {
        auto& step = steps.back();
        auto hits = _hitChecker->GetLinesHitResults(_currentSymbolsState.Cells());
        const bool destroysAny = std::any_of(hits.begin(), hits.end(), [&](const KVSlotLinesHitResult& hit) {
            return !(persistingSymbolsActive && KeepsHit(hit));
        });
        DestroyFallAndRefill(step, hits, persistingSymbolsActive, std::nullopt);
        step.SetLineHitResults(std::move(hits));
        if (!destroysAny) break;
        steps.emplace_back(pass + 1);
        if (pass + 1 >= MaxHitPasses) break;
    }
    return FallingSymbolsRoundResult(std::move(steps), _currentSymbolsState.Cells());
}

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
    // Every refusal comes before the grid changes.
    Provider();
    _currentSymbolsState.CheckFits(symbolsDraw);
    if (modifiedSymbols != nullptr) {
        for (const auto& position : additionalSymbols) CheckLaidOver(*modifiedSymbols, position);
        if (guarantedWildPos) CheckLaidOver(*modifiedSymbols, *guarantedWildPos);
    }
    _actions.clear();
    std::vector<FallingSymbolsRespinResult> steps;
    steps.emplace_back(0);
    _currentSymbolsState.ClearAllBut(nullptr, _actions);
    steps.back().AddPreHitResultsActionGroup(TakeGroup());
    _currentSymbolsState.Place(symbolsDraw, _actions);
    steps.back().AddPreHitResultsActionGroup(TakeGroup());

    std::vector<char> consumed(additionalSymbols.size(), 0);
    std::vector<SlotPosition> carried;
    CopyInto(_currentSymbolsState.Cells(), _previousEvaluationScreen);
    std::optional<SlotPosition> keep;

    for (std::int32_t pass = 0;; ++pass) {
        auto& step = steps.back();
        const SlotGrid* evaluated = &_currentSymbolsState.Cells();
        if (modifiedSymbols != nullptr) {
            CopyInto(_currentSymbolsState.Cells(), _evaluationScreen);
            if (pass == 0) {
                for (const auto& position : additionalSymbols)
                    CellOf(_evaluationScreen, position) = CellOf(*modifiedSymbols, position);
                if (guarantedWildPos) CellOf(_evaluationScreen, *guarantedWildPos) = CellOf(*modifiedSymbols, *guarantedWildPos);
            }
            for (const auto& position : carried)
                CellOf(_evaluationScreen, position) = CellOf(_previousEvaluationScreen, position);
            carried.clear();
            if (guarantedWildPos) carried.push_back(*guarantedWildPos);
            keep = guarantedWildPos;
            evaluated = &_evaluationScreen;
        }

        auto hits = _hitChecker->GetLinesHitResults(*evaluated);
        DestroyFallAndRefill(step, hits, false, keep);

        if (modifiedSymbols != nullptr) {
            for (std::size_t i = 0; i < additionalSymbols.size(); ++i) {
                for (const auto& hit : hits)
                    if (std::find(hit.HitPositions.begin(), hit.HitPositions.end(), additionalSymbols[i]) !=
                        hit.HitPositions.end())
                        consumed[i] = 1;
                if (!consumed[i]) carried.push_back(additionalSymbols[i]);
            }
            std::swap(_evaluationScreen, _previousEvaluationScreen);
        }
        const bool anyHit = !hits.empty();
        step.SetLineHitResults(std::move(hits));
        if (!anyHit) break;
        steps.emplace_back(pass + 1);
        if (pass + 1 >= MaxHitPasses) break;
    }
    return FallingSymbolsRoundResult(std::move(steps), _currentSymbolsState.Cells());
}

}  // namespace game
