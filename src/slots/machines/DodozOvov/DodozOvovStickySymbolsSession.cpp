#include "slots/machines/DodozOvov/DodozOvovStickySymbolsSession.h"

#include <algorithm>
#include <stdexcept>

namespace game {

std::vector<KVSlotLinesHitResult> DodozOvovStickySymbolsSession::GetCorrectedLineHitsWithStickySymbolsAdded(
    const std::vector<KVSlotLinesHitResult>& hits, const std::vector<std::int32_t>& sizes) const {
    std::vector<KVSlotLinesHitResult> corrected;
    corrected.reserve(hits.size());
    for (const auto& hit : hits) {
        std::vector<SlotPosition> positions;
        positions.reserve(hit.HitPositions.size());
        for (const auto& [reel, row] : hit.HitPositions) {
            const std::int32_t size = std::max(1, sizes.at(static_cast<std::size_t>(reel)));
            const std::int32_t symbols = std::max(1, _reelSize / size);
            positions.emplace_back(reel, std::min(row / size, symbols - 1));
        }
        corrected.emplace_back(hit.LineIndex, hit.Line, hit.Length(), std::move(positions), hit.WildHits, hit.HitSymbol,
                               hit.PayoutValue);
    }
    return corrected;
}

DodozOvovStickySymbolsRoundResult DodozOvovStickySymbolsSession::ComputeRound(const SlotGrid& screen) {
    DodozOvovStickySymbolsRoundResult result;
    _stickySymbolsPositions.clear();
    _sizes.clear();
    std::size_t total = 0;
    for (const auto& reel : screen) {
        if (reel.empty()) throw std::invalid_argument("a DodozOvov screen needs symbols on every reel");
        _sizes.push_back(_reelSize / static_cast<std::int32_t>(reel.size()));
        total += reel.size();
    }
    for (std::int32_t i = 0;; ++i) {
        if (i == MaxRespins) {
            result.PayoutValue = 0;
            break;
        }
        DodozOvovStickySymbolsRespinResult respin;
        if (i == 0)
            respin.SymbolsState = screen;
        else
            _symbolsProvider->DrawSymbolsFromTemplate(_sizes, respin.SymbolsState);
        for (const auto& [cell, symbol] : _stickySymbolsPositions) {
            const auto reel = static_cast<std::size_t>(cell.first), index = static_cast<std::size_t>(cell.second);
            if (reel < respin.SymbolsState.size() && index < respin.SymbolsState[reel].size())
                respin.SymbolsState[reel][index] = SlotSymbolInstance(*symbol);
        }
        _rawHits.clear();
        HitSink<KVSlotLinesHitResult> sink(_rawHits);
        _hitChecker->FindLineHits(respin.SymbolsState, sink);
        respin.LineHitResults = GetCorrectedLineHitsWithStickySymbolsAdded(_rawHits, _sizes);
        const std::size_t before = _stickySymbolsPositions.size();
        const auto stuckBefore = [&](const DodozOvovCell& cell) {
            for (std::size_t e = 0; e < before; ++e)
                if (_stickySymbolsPositions[e].first == cell) return true;
            return false;
        };
        for (const auto& hit : respin.LineHitResults)
            for (const auto& cell : hit.HitPositions)
                if (!stuckBefore(cell))
                    respin.AddedStickySymbolsPositions.emplace_back(
                        cell, respin.SymbolsState[static_cast<std::size_t>(cell.first)]
                                                 [static_cast<std::size_t>(cell.second)].Symbol());
        _stickySymbolsPositions.insert(_stickySymbolsPositions.end(), respin.AddedStickySymbolsPositions.begin(),
                                       respin.AddedStickySymbolsPositions.end());
        const bool last = respin.AddedStickySymbolsPositions.empty() || _stickySymbolsPositions.size() > total;
        if (last) {
            std::int64_t payout = 0;
            for (const auto& hit : respin.LineHitResults) payout = CheckedAdd(payout, hit.PayoutValue);
            result.PayoutValue = payout;
        }
        result.Respins.push_back(std::move(respin));
        if (last) break;
    }
    result.FinalSymbolsState = result.Respins.back().SymbolsState;
    _stickySymbolsPositions.clear();
    return result;
}

}  // namespace game
