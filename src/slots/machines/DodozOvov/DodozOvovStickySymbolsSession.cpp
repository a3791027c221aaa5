/*
 * Runs a whole free-spin session in one call and writes each respin into the caller's record. Each
 * pass gets a screen, lays the held symbols over it, finds the hits, turns their rows into cells
 * and adds the newly hit cells to the sticky list, which the next pass lays over its own screen.
 * Respins and hits move between the record and the spare lists to reuse their storage, so a record
 * must no longer be in use when it is passed in again.
 */
#include "slots/machines/DodozOvov/DodozOvovStickySymbolsSession.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void DodozOvovStickySymbolsSession::CopyScreen(const SlotGrid& from, SlotGrid& to) const {
    to.resize(from.size());
    for (std::size_t reel = 0; reel < from.size(); ++reel) {
        // Room for a reel of single-row symbols, the most a reel holds, so the kept screens stop growing.
        to[reel].reserve(static_cast<std::size_t>(std::max(_reelSize, 1)));
        to[reel].assign(from[reel].begin(), from[reel].end());
    }
}

// With 4 rows and size 2, rows 0 and 1 become index 0 and rows 2 and 3 index 1. Run it once per
// hit: a second pass would divide the index again and turn 1 into 0. A reel without an entry in
// sizes throws std::out_of_range.
void DodozOvovStickySymbolsSession::CorrectPositions(KVSlotLinesHitResult& hit,
                                                     const std::vector<std::int32_t>& sizes) const {
    for (auto& [reel, row] : hit.HitPositions) {
        // More symbols than rows would give size 0, so at least 1 is used to avoid a division by
        // zero.
        const std::int32_t size = std::max(1, sizes.at(static_cast<std::size_t>(reel)));
        const std::int32_t symbols = std::max(1, _reelSize / size);
        row = std::min(row / size, symbols - 1);
    }
}

std::vector<KVSlotLinesHitResult> DodozOvovStickySymbolsSession::GetCorrectedLineHitsWithStickySymbolsAdded(
    const std::vector<KVSlotLinesHitResult>& hits, const std::vector<std::int32_t>& sizes) const {
    // Works on a copy, so the hits passed in keep their rows.
    std::vector<KVSlotLinesHitResult> corrected(hits);
    for (auto& hit : corrected) CorrectPositions(hit, sizes);
    return corrected;
}

void DodozOvovStickySymbolsSession::ComputeRoundInto(const SlotGrid& screen, DodozOvovStickySymbolsRoundResult& result) {
    // The last record's respins go aside, latest last, so the next respin takes the one it left first.
    for (auto respin = result.Respins.rbegin(); respin != result.Respins.rend(); ++respin) {
        // The hits go to their own spare list first, where any later respin can take them.
        RecycleHits(respin->LineHitResults, _spareHits);
        _spareRespins.push_back(std::move(*respin));
    }
    result.Respins.clear();
    result.PayoutValue = 0;
    _stickySymbolsPositions.clear();
    _sizes.clear();
    std::size_t total = 0;
    for (const auto& reel : screen) {
        if (reel.empty()) throw std::invalid_argument("a DodozOvov screen needs symbols on every reel");
        // Sizes are worked out from the screen itself: 2 symbols on a reel of 4 rows give size 2.
        // An empty reel is refused above, before it could cause a division by zero.
        _sizes.push_back(_reelSize / static_cast<std::int32_t>(reel.size()));
        total += reel.size();
    }
    // As long a session as any before fits, so a record grows only for a longer one.
    result.Respins.reserve(_longestSession);
    for (std::int32_t i = 0;; ++i) {
        // Reached only when all 100 respins added cells. The test comes before another respin is
        // taken, so the record keeps exactly 100, the first screen included.
        if (i == MaxRespins) {
            result.PayoutValue = 0;
            break;
        }
        if (_spareRespins.empty()) _spareRespins.emplace_back();
        auto& respin = result.Respins.emplace_back(std::move(_spareRespins.back()));
        _spareRespins.pop_back();
        respin.AddedStickySymbolsPositions.clear();
        respin.AddedStickySymbolsPositions.reserve(total);
        if (i == 0)
            CopyScreen(screen, respin.SymbolsState);
        else
            _symbolsProvider->DrawSymbolsFromTemplate(_sizes, respin.SymbolsState);
        // Laid over after the draw, which would overwrite them, and before the hit check, so that
        // held symbols count in the ways. A cell the screen does not have is skipped.
        for (const auto& [cell, symbol] : _stickySymbolsPositions) {
            const auto reel = static_cast<std::size_t>(cell.first), index = static_cast<std::size_t>(cell.second);
            if (reel < respin.SymbolsState.size() && index < respin.SymbolsState[reel].size())
                respin.SymbolsState[reel][index] = SlotSymbolInstance(*symbol);
        }
        HitSink<KVSlotLinesHitResult> sink(respin.LineHitResults, &_spareHits);
        _hitChecker->FindLineHits(respin.SymbolsState, sink);
        // Must come before the sticky comparison and the symbol lookup below, as both take the
        // second number as an index on the reel and not as a row.
        for (auto& hit : respin.LineHitResults) CorrectPositions(hit, _sizes);
        const std::size_t before = _stickySymbolsPositions.size();
        // Looks only at entries from earlier respins. A cell shared by two hits of this respin is
        // therefore added twice, which is how the list can outgrow the number of symbols on the
        // screen.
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
        // A respin without hits, or one that hits only held cells, adds nothing and ends the
        // session.
        const bool last = respin.AddedStickySymbolsPositions.empty() || _stickySymbolsPositions.size() > total;
        if (last) {
            // Only this respin's hits are paid, on a screen that already shows the symbols held so
            // far. Hits of earlier respins stay in the record but add nothing to the payout; with
            // no hits it is 0.
            std::int64_t payout = 0;
            for (const auto& hit : respin.LineHitResults) payout = CheckedAdd(payout, hit.PayoutValue);
            result.PayoutValue = payout;
            break;
        }
    }
    _longestSession = std::max(_longestSession, result.Respins.size());
    // back() is valid here because the first pass through the loop puts a respin in the record.
    CopyScreen(result.Respins.back().SymbolsState, result.FinalSymbolsState);
    _stickySymbolsPositions.clear();
}

}  // namespace game
