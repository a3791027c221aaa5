/*
 * Turns one drawn screen into a filled result. ComputeRoundInto first strips the old result into
 * the spare lists, then hands over to RevealRound or RespinChain. Both take the same steps for a
 * screen: draw a reveal symbol, let AddPositions extend the sticky list, build the original and
 * revealed screens from that list, and search the revealed one for hits. The sticky list is the
 * state that links these steps, so AddPositions has to run before either screen is built. Paid
 * rounds empty the list at both ends, while free spins carry it over.
 */
#include "slots/engine/mystery/MysterySymbolsSession.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/random/WeightedRandom.h"
#include "slots/engine/SlotUtils.h"

namespace game {
namespace {

// An empty list gives 0. The sum goes through CheckedAdd, as does the chain's total built from it.
std::int64_t LinePayouts(const std::vector<KVSlotLinesHitResult>& hits) {
    std::int64_t sum = 0;
    for (const auto& hit : hits) sum = CheckedAdd(sum, hit.PayoutValue);
    return sum;
}

// A sticky cell may come from an earlier screen, so its position is checked against this one, and
// the row against the length of its own reel. With three rows on reel 2, the position (2, 3)
// throws.
SlotSymbolInstance& CellOf(SlotGrid& grid, const SlotPosition& position) {
    const bool inside = position.first >= 0 && static_cast<std::size_t>(position.first) < grid.size() &&
                        position.second >= 0 &&
                        static_cast<std::size_t>(position.second) < grid[static_cast<std::size_t>(position.first)].size();
    if (!inside)
        throw std::invalid_argument("sticky mystery cell (" + std::to_string(position.first) + ", " +
                                    std::to_string(position.second) + ") lies outside the screen");
    return grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

}  // namespace

// The hit checker, the configuration and the generator are kept by address, so they must outlive
// the session. The free spins symbol may be null, and a missing symbols provider is only noticed
// when a chain needs it.
MysterySymbolsSession::MysterySymbolsSession(const KVSlotLineHitChecker& hitChecker,
                                             const SlotSymbol* mysterySymbolScatter,
                                             const SlotSymbol* mysterySymbolLine, const SlotSymbol* freeSpinsSymbol,
                                             const MysterySymbolsConfiguration& mysterySymbolsConfig,
                                             platform::Random& random)
    : _symbolsProvider(mysterySymbolsConfig.MysterySymbolsProvider()), _hitChecker(&hitChecker),
      _mysterySymbolsConfig(&mysterySymbolsConfig), _mysterySymbolScatter(mysterySymbolScatter),
      _mysterySymbolLine(mysterySymbolLine), _freeSpinsSymbol(freeSpinsSymbol), _random(&random) {
    if (_mysterySymbolScatter == nullptr || _mysterySymbolLine == nullptr)
        throw std::invalid_argument("a mystery session needs both the scatter and the line mystery symbol");
    // Checking each entry once here lets DrawRevealSymbol dereference the drawn symbol without a
    // test.
    const auto& reveals = mysterySymbolsConfig.MysterySymbolsConfigurationsList();
    for (std::size_t i = 0; i < reveals.size(); ++i)
        if (reveals[i].MysterySymbol() == nullptr)
            throw std::invalid_argument("mystery reveal entry " + std::to_string(i) + " has no symbol");
}

// Each call takes a weighted draw from the shared generator, so adding, dropping or reordering
// calls changes the outcomes that follow for a given seed. Results keep the symbol's address, so
// the symbol must outlive them.
const SlotSymbol& MysterySymbolsSession::DrawRevealSymbol() {
    const auto& reveals = _mysterySymbolsConfig->MysterySymbolsConfigurationsList();
    return *WeightedRandom::Draw(reveals, &MysterySymbolConfig::Weight, *_random).MysterySymbol();
}

// Goes reel by reel, then row by row. With (0, 1) already sticky and mystery cells at (0, 1) and
// (3, 2), added holds just (3, 2) and the sticky list ends with both.
void MysterySymbolsSession::AddPositions(const SlotGrid& screen, const SlotSymbol& mysterySymbol,
                                         std::vector<SlotPosition>& added) {
    added.clear();
    for (std::size_t reel = 0; reel < screen.size(); ++reel) {
        for (std::size_t row = 0; row < screen[reel].size(); ++row) {
            if (!mysterySymbol.Equals(screen[reel][row].Symbol())) continue;
            const SlotPosition position{static_cast<std::int32_t>(reel), static_cast<std::int32_t>(row)};
            if (std::find(_stickyMysterySymbolsPositions.begin(), _stickyMysterySymbolsPositions.end(), position) !=
                _stickyMysterySymbolsPositions.end())
                continue;
            _stickyMysterySymbolsPositions.push_back(position);
            added.push_back(position);
        }
    }
}

void MysterySymbolsSession::RevealedScreen(const SlotGrid& screen, const SlotSymbol& revealSymbol,
                                           SlotGrid& revealed) const {
    SlotUtils::CopyGrid(screen, revealed);
    // Paints every sticky cell, including those where this screen drew some other symbol.
    for (const auto& position : _stickyMysterySymbolsPositions) CellOf(revealed, position) = SlotSymbolInstance(revealSymbol);
}

// The screen before the reveal. When cells were added it stays as drawn; when none were, the
// sticky cells are painted with the mystery symbol, since the drawn screen need not show it there.
void MysterySymbolsSession::OriginalState(const SlotGrid& screen, std::size_t addedCount,
                                          const SlotSymbol& mysterySymbol, SlotGrid& original) const {
    SlotUtils::CopyGrid(screen, original);
    if (addedCount == 0)
        for (const auto& position : _stickyMysterySymbolsPositions)
            CellOf(original, position) = SlotSymbolInstance(mysterySymbol);
}

// Fewer than three free spins cells leave the copy equal to the screen. From three on, each one is
// replaced by a draw of its own, so three cells cost three draws and may turn into different
// symbols.
void MysterySymbolsSession::CancelFreeSpins(const SlotGrid& screen, SlotGrid& cancelled) {
    SlotUtils::CopyGrid(screen, cancelled);
    if (_freeSpinsSymbol == nullptr) return;
    std::size_t count = 0;
    for (const auto& reel : screen)
        for (const auto& cell : reel) count += cell.Symbol() == _freeSpinsSymbol;
    if (count < 3) return;
    for (auto& reel : cancelled)
        for (auto& cell : reel)
            if (cell.Symbol() == _freeSpinsSymbol) cell = SlotSymbolInstance(DrawRevealSymbol());
}

MysterySymbolsRoundResult MysterySymbolsSession::ComputeRound(const SlotGrid& initialSymbols,
                                                              std::int64_t freeSpinsCount) {
    MysterySymbolsRoundResult result;
    ComputeRoundInto(result, initialSymbols, freeSpinsCount);
    return result;
}

void MysterySymbolsSession::ComputeRoundInto(MysterySymbolsRoundResult& result, const SlotGrid& initialSymbols,
                                             std::int64_t freeSpinsCount) {
    // What the last round left goes aside with its storage, the respins latest first.
    RecycleHits(result._lineHitResults, _spareLineHits);
    RecycleHits(result._initialRespinsMysterySymbolsLineHitResults, _spareLineHits);
    RecycleHits(result._scatterHitResults, _spareScatterHits);
    // Pushing the respins in reverse leaves the first one at the back of the spares, where
    // RespinChain takes from, so each respin tends to get back the storage it had. The hit lists
    // are recycled before the move empties the respin.
    for (auto respin = result._respins.rbegin(); respin != result._respins.rend(); ++respin) {
        RecycleHits(respin->_lineHitResults, _spareLineHits);
        RecycleHits(respin->_scatterHitResults, _spareScatterHits);
        _spareRespins.push_back(std::move(*respin));
    }
    result._respins.clear();
    result._mysterySymbolsPositions.clear();
    result._drawnSymbol = nullptr;
    result._payoutValue = 0;

    // Any count other than 0 is a free spin. It returns before the clear below, which is what
    // carries the sticky cells from one free spin to the next.
    if (freeSpinsCount != 0) return RevealRound(result, initialSymbols, *_mysterySymbolScatter, true);
    // Drops the cells a finished run of free spins left behind, so that they cannot show up in a
    // paid round.
    _stickyMysterySymbolsPositions.clear();
    // A hit of the line mystery symbol starts on one of its cells: a screen without any has none, and
    // most screens are spared the search.
    bool anyLineMystery = false;
    for (const auto& reel : initialSymbols)
        for (const auto& cell : reel) anyLineMystery = anyLineMystery || _mysterySymbolLine->Equals(cell.Symbol());
    if (anyLineMystery) {
        _firstHits.clear();
        HitSink<KVSlotLinesHitResult> firstSink(_firstHits);
        _hitChecker->FindLineHits(initialSymbols, firstSink);
        // All line hits are searched into a scratch list, and those of the line mystery symbol
        // alone are copied to the result. That filtered list also decides the path: empty, whether
        // or not a search ran, means a single reveal.
        HitSink<KVSlotLinesHitResult> mysterySink(result._initialRespinsMysterySymbolsLineHitResults, &_spareLineHits);
        for (const auto& hit : _firstHits)
            if (_mysterySymbolLine->Equals(hit.HitSymbol)) mysterySink.Next() = hit;
    }
    if (result._initialRespinsMysterySymbolsLineHitResults.empty())
        return RevealRound(result, initialSymbols, *_mysterySymbolLine, false);
    // The chain draws its later screens over the one it is given, so it works on the session's own
    // copy and the caller's screen stays as it was.
    CancelFreeSpins(initialSymbols, _chainScreen);
    RespinChain(result, _chainScreen, *_mysterySymbolLine);
}

// One reveal symbol is drawn even if the screen has no mystery cell, so the draw count does not
// depend on the screen. Hits are searched on the revealed screen, after the sticky cells are
// painted.
void MysterySymbolsSession::RevealRound(MysterySymbolsRoundResult& result, const SlotGrid& screen,
                                        const SlotSymbol& mysterySymbol, bool keepSticky) {
    result._single = true;
    const SlotSymbol& reveal = DrawRevealSymbol();
    AddPositions(screen, mysterySymbol, result._mysterySymbolsPositions);
    OriginalState(screen, result._mysterySymbolsPositions.size(), mysterySymbol, result._originalSymbolsState);
    RevealedScreen(screen, reveal, result._finalSymbolsState);
    HitSink<KVSlotLinesHitResult> lines(result._lineHitResults, &_spareLineHits);
    _hitChecker->FindLineHits(result._finalSymbolsState, lines);
    HitSink<KVSlotScatterHitResult> scatters(result._scatterHitResults, &_spareScatterHits);
    _hitChecker->FindScatterHits(result._finalSymbolsState, scatters);
    result._payoutValue = LinePayouts(result._lineHitResults);
    result._drawnSymbol = &reveal;
    if (!keepSticky) _stickyMysterySymbolsPositions.clear();
}

void MysterySymbolsSession::RespinChain(MysterySymbolsRoundResult& result, SlotGrid& screen,
                                        const SlotSymbol& mysterySymbol) {
    if (_symbolsProvider == nullptr)
        throw std::logic_error("mystery respins need the configuration's symbols provider");
    result._single = false;
    // As long a chain as any before fits, so a result grows only for a longer one.
    result._respins.reserve(_longestChain);
    std::int64_t total = 0;
    // Number 0 plays the screen passed in and counts as a respin; later ones draw fresh screens.
    // If the screens add 2, 1 and 0 cells, the chain has three respins. At the limit, number 99 is
    // the last, after 99 provider draws.
    for (std::int32_t number = 0;; ++number) {
        if (number > 0) _symbolsProvider->DrawSymbolsInto(screen);
        const SlotSymbol& reveal = DrawRevealSymbol();
        // Guarantees that back() has something to move from when the spares have run out.
        if (_spareRespins.empty()) _spareRespins.emplace_back();
        auto& respin = result._respins.emplace_back(std::move(_spareRespins.back()));
        _spareRespins.pop_back();
        AddPositions(screen, mysterySymbol, respin._addedMysterySymbolsPositions);
        // The last respin's revealed screen is the chain's final one.
        RevealedScreen(screen, reveal, result._finalSymbolsState);
        OriginalState(screen, respin._addedMysterySymbolsPositions.size(), mysterySymbol, respin._symbolsState);
        HitSink<KVSlotLinesHitResult> lines(respin._lineHitResults, &_spareLineHits);
        _hitChecker->FindLineHits(result._finalSymbolsState, lines);
        HitSink<KVSlotScatterHitResult> scatters(respin._scatterHitResults, &_spareScatterHits);
        _hitChecker->FindScatterHits(result._finalSymbolsState, scatters);
        total = CheckedAdd(total, LinePayouts(respin._lineHitResults));
        respin._drawnSymbol = &reveal;
        // Tested after the hits are added up, so the respin that adds no cell still pays with all
        // sticky cells revealed.
        if (number + 1 >= MaxRespins || respin._addedMysterySymbolsPositions.empty()) break;
    }
    _stickyMysterySymbolsPositions.clear();
    _longestChain = std::max(_longestChain, result._respins.size());
    result._payoutValue = total;
}

}  // namespace game
