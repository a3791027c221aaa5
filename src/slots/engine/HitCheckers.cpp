#include "slots/engine/HitCheckers.h"

#include <stdexcept>
#include <string_view>

namespace game {
namespace {
using MT = SlotSymbol::KVMatchType;
}

const KVSlotLinesManager& KVSlotLineHitChecker::RequireLines() const {
    if (linesManager == nullptr) throw std::logic_error("a pay-line hit checker needs pay lines");
    return *linesManager;
}

std::vector<KVSlotLinesHitResult> KVSlotLineHitChecker::GetLinesHitResults(const SlotGrid& screen) const {
    std::vector<KVSlotLinesHitResult> hits;
    HitSink<KVSlotLinesHitResult> sink(hits);
    FindLineHits(screen, sink);
    return hits;
}

std::vector<KVSlotScatterHitResult> KVSlotLineHitChecker::GetScatterHitResults(const SlotGrid& screen) const {
    std::vector<KVSlotScatterHitResult> hits;
    HitSink<KVSlotScatterHitResult> sink(hits);
    FindScatterHits(screen, sink);
    return hits;
}

void KVSlotLineHitChecker::FindScatterHits(const SlotGrid& screen, HitSink<KVSlotScatterHitResult>& hits) const {
    for (const auto& scatter : config->Symbols()) {
        if (scatter->matchType != MT::SCATTER) continue;
        auto& hit = hits.Next();
        hit.Symbol = scatter.get();
        for (const auto& reel : screen)
            for (const auto& instance : reel)
                if (scatter->Equals(instance.Symbol())) hit.HitSymbols.push_back(instance);
        if (scatter->GetPayoutForChainHitLength(static_cast<std::int32_t>(hit.HitSymbols.size())) <= 0) hits.DropLast();
    }
}

void NormalLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    const auto& lines = RequireLines().Lines();
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const auto& line = lines[lineIndex];
        // The whole line must lie on the screen, even past the end of a chain.
        if (line.size() > screen.size()) (void)screen.at(line.size() - 1);
        // The line's symbols, read once for both walks.
        constexpr std::size_t kShortLine = 16;
        const SlotSymbol* shortCells[kShortLine];
        thread_local std::vector<const SlotSymbol*> longCells;
        if (line.size() > kShortLine) longCells.resize(line.size());
        const SlotSymbol** cells = line.size() > kShortLine ? longCells.data() : shortCells;
        for (std::size_t reel = 0; reel < line.size(); ++reel) {
            const auto row = static_cast<std::size_t>(line[reel]);
            if (row >= screen[reel].size()) (void)screen[reel].at(row);
            cells[reel] = screen[reel][row].Symbol();
        }
        for (const MT variant : {MT::LINE, MT::WILD_LINE}) {
            const SlotSymbol* hitSymbol = nullptr;
            std::int32_t wilds = 0;
            std::int32_t length = 0;
            for (std::size_t reel = 0; reel < line.size(); ++reel) {
                const SlotSymbol* symbol = cells[reel];
                if (symbol == nullptr) break;
                if (hitSymbol == nullptr) {
                    if (symbol->matchType == variant)
                        hitSymbol = symbol;
                    else if (symbol->IsWild())
                        ++wilds;
                    else
                        break;
                } else if (symbol->IsWild()) {
                    ++wilds;  // a wild line after the first counts as a wild even in its own chain
                } else if (!hitSymbol->Equals(symbol)) {
                    break;
                }
                length = static_cast<std::int32_t>(reel) + 1;
            }
            if (hitSymbol == nullptr) continue;
            const auto payout = hitSymbol->GetPayoutForChainHitLength(length);
            if (payout <= 0) continue;
            auto& hit = hits.Next();
            for (std::int32_t reel = 0; reel < length; ++reel)
                hit.HitPositions.emplace_back(reel, line[static_cast<std::size_t>(reel)]);
            hit.Set(static_cast<std::int32_t>(lineIndex), std::span<const std::int32_t>(line), length, wilds, hitSymbol,
                    payout);
        }
    }
}

void ScatterLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    const auto& lines = RequireLines().Lines();
    const std::size_t reels = screen.size();
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const auto& line = lines[lineIndex];
        const auto cellAt = [&](std::size_t reel) -> const SlotSymbol* {
            const auto row = static_cast<std::size_t>(line.at(reel));
            return row < screen[reel].size() ? screen[reel][row].Symbol() : nullptr;
        };
        for (std::size_t first = 0; first < reels; ++first) {
            const SlotSymbol* symbol = cellAt(first);
            if (symbol == nullptr) continue;
            bool seenBefore = false;
            for (std::size_t earlier = 0; earlier < first && !seenBefore; ++earlier)
                seenBefore = symbol->Equals(cellAt(earlier));
            if (seenBefore) continue;
            auto& hit = hits.Next();
            for (std::size_t reel = first; reel < reels; ++reel)
                if (symbol->Equals(cellAt(reel))) hit.HitPositions.emplace_back(static_cast<std::int32_t>(reel), line[reel]);
            const auto count = static_cast<std::int32_t>(hit.HitPositions.size());
            const auto payout = symbol->GetPayoutForChainHitLength(count);
            if (payout > 0)
                hit.Set(static_cast<std::int32_t>(lineIndex), std::span<const std::int32_t>(line), count, 0, symbol,
                        payout);
            else
                hits.DropLast();
        }
    }
}

void MultiwaysLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    if (screen.empty()) return;
    const auto& firstReel = screen.front();
    for (std::size_t start = 0; start < firstReel.size(); ++start) {
        const SlotSymbol* symbol = firstReel[start].Symbol();
        if (symbol == nullptr || symbol->matchType != MT::LINE) continue;
        bool seenBefore = false;
        for (std::size_t earlier = 0; earlier < start && !seenBefore; ++earlier) {
            const SlotSymbol* other = firstReel[earlier].Symbol();
            seenBefore = other != nullptr && other->matchType == MT::LINE && symbol->Equals(other);
        }
        if (seenBefore) continue;

        auto& hit = hits.Next();
        auto& positions = hit.HitPositions;
        std::int32_t reached = 0;
        std::int32_t wilds = 0;
        std::int64_t ways = 1;
        for (std::size_t reel = 0; reel < screen.size(); ++reel) {
            std::int64_t count = 0;
            std::int32_t row = 0;
            for (const auto& instance : screen[reel]) {
                const SlotSymbol* cell = instance.Symbol();
                if (cell != nullptr) {
                    const bool wild = cell->matchType == MT::WILD;
                    if (wild || symbol->Equals(cell)) {
                        ++count;
                        if (wild) ++wilds;
                        positions.emplace_back(static_cast<std::int32_t>(reel), row);
                    }
                    row += cell->symbolSize;
                } else {
                    row += 1;
                }
            }
            if (count == 0) break;
            ++reached;
            ways = CheckedMul(ways, count);
        }
        const auto payout = symbol->GetPayoutForChainHitLength(reached);
        if (payout <= 0) {
            hits.DropLast();
            continue;
        }
        hit.Set(-1, std::span<const std::int32_t>(), reached, wilds, symbol, CheckedMul(payout, ways));
    }
}

namespace {

struct ClusterSearch {
    const SlotGrid& screen;
    std::vector<std::vector<char>>& visited;
    std::vector<std::vector<int>>& inSearch;
    int searchId;
    const SlotSymbol* start;
    std::vector<SlotPosition>& collected;
    std::int32_t wilds = 0;

    void Visit(std::int64_t reel, std::int64_t row) {
        if (reel < 0 || reel >= static_cast<std::int64_t>(screen.size())) return;
        const auto& column = screen[static_cast<std::size_t>(reel)];
        if (row < 0 || row >= static_cast<std::int64_t>(column.size())) return;
        auto& mark = inSearch[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
        if (mark == searchId) return;
        const SlotSymbol* cell = column[static_cast<std::size_t>(row)].Symbol();
        if (cell == nullptr) return;
        const bool wild = cell->IsWild();
        if (!wild && !(cell->matchType != MT::SCATTER && start->Equals(cell))) return;
        mark = searchId;
        visited[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = 1;
        if (wild) ++wilds;
        collected.emplace_back(static_cast<std::int32_t>(reel), static_cast<std::int32_t>(row));
        Visit(reel - 1, row);
        Visit(reel + 1, row);
        Visit(reel, row - 1);
        Visit(reel, row + 1);
    }
};

}  // namespace

void ClusterLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    // Marks kept per thread from call to call, so that a search allocates nothing once they have grown.
    thread_local std::vector<std::vector<char>> visited;
    thread_local std::vector<std::vector<int>> inSearch;
    visited.resize(screen.size());
    inSearch.resize(screen.size());
    for (std::size_t reel = 0; reel < screen.size(); ++reel) {
        visited[reel].assign(screen[reel].size(), 0);
        inSearch[reel].assign(screen[reel].size(), 0);
    }
    int searchId = 0;
    for (std::size_t reel = 0; reel < screen.size(); ++reel) {
        for (std::size_t row = 0; row < screen[reel].size(); ++row) {
            const SlotSymbol* symbol = screen[reel][row].Symbol();
            if (visited[reel][row] || symbol == nullptr || symbol->matchType != MT::LINE) continue;
            auto& hit = hits.Next();
            ClusterSearch search{screen, visited, inSearch, ++searchId, symbol, hit.HitPositions};
            search.Visit(static_cast<std::int64_t>(reel), static_cast<std::int64_t>(row));
            const auto size = static_cast<std::int32_t>(hit.HitPositions.size());
            const auto payout = symbol->GetPayoutForChainHitLength(size);
            if (payout > 0)
                hit.Set(-1, std::span<const std::int32_t>(), size, search.wilds, symbol, payout);
            else
                hits.DropLast();
        }
    }
}

}  // namespace game
