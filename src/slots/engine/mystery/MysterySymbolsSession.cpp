#include "slots/engine/mystery/MysterySymbolsSession.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/random/WeightedRandom.h"
#include "slots/engine/SlotUtils.h"

namespace game {
namespace {

std::int64_t LinePayouts(const std::vector<KVSlotLinesHitResult>& hits) {
    std::int64_t sum = 0;
    for (const auto& hit : hits) sum = CheckedAdd(sum, hit.PayoutValue);
    return sum;
}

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
    const auto& reveals = mysterySymbolsConfig.MysterySymbolsConfigurationsList();
    for (std::size_t i = 0; i < reveals.size(); ++i)
        if (reveals[i].MysterySymbol() == nullptr)
            throw std::invalid_argument("mystery reveal entry " + std::to_string(i) + " has no symbol");
}

const SlotSymbol& MysterySymbolsSession::DrawRevealSymbol() {
    const auto& reveals = _mysterySymbolsConfig->MysterySymbolsConfigurationsList();
    return *WeightedRandom::Draw(reveals, &MysterySymbolConfig::Weight, *_random).MysterySymbol();
}

std::vector<SlotPosition> MysterySymbolsSession::AddPositions(const SlotGrid& screen, const SlotSymbol& mysterySymbol) {
    std::vector<SlotPosition> added;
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
    return added;
}

SlotGrid MysterySymbolsSession::RevealedScreen(const SlotGrid& screen, const SlotSymbol& revealSymbol) const {
    SlotGrid revealed = screen;
    for (const auto& position : _stickyMysterySymbolsPositions) CellOf(revealed, position) = SlotSymbolInstance(revealSymbol);
    return revealed;
}

SlotGrid MysterySymbolsSession::OriginalState(const SlotGrid& screen, std::size_t addedCount,
                                              const SlotSymbol& mysterySymbol) const {
    SlotGrid original = screen;
    if (addedCount == 0)
        for (const auto& position : _stickyMysterySymbolsPositions)
            CellOf(original, position) = SlotSymbolInstance(mysterySymbol);
    return original;
}

SlotGrid MysterySymbolsSession::CancelFreeSpins(const SlotGrid& screen) {
    SlotGrid cancelled = screen;
    if (_freeSpinsSymbol == nullptr) return cancelled;
    std::size_t count = 0;
    for (const auto& reel : screen)
        for (const auto& cell : reel) count += cell.Symbol() == _freeSpinsSymbol;
    if (count < 3) return cancelled;
    for (auto& reel : cancelled)
        for (auto& cell : reel)
            if (cell.Symbol() == _freeSpinsSymbol) cell = SlotSymbolInstance(DrawRevealSymbol());
    return cancelled;
}

MysterySymbolsRoundResult MysterySymbolsSession::ComputeRound(const SlotGrid& initialSymbols,
                                                              std::int64_t freeSpinsCount) {
    if (freeSpinsCount != 0) return RevealRound(initialSymbols, *_mysterySymbolScatter, true);
    _stickyMysterySymbolsPositions.clear();
    auto lineHits = _hitChecker->GetLinesHitResults(initialSymbols);
    std::vector<KVSlotLinesHitResult> mysteryHits;
    for (auto& hit : lineHits)
        if (_mysterySymbolLine->Equals(hit.HitSymbol)) mysteryHits.push_back(std::move(hit));
    if (mysteryHits.empty()) return RevealRound(initialSymbols, *_mysterySymbolLine, false);
    return RespinChain(CancelFreeSpins(initialSymbols), *_mysterySymbolLine, std::move(mysteryHits));
}

MysterySymbolsRoundResult MysterySymbolsSession::RevealRound(const SlotGrid& screen, const SlotSymbol& mysterySymbol,
                                                             bool keepSticky) {
    const SlotSymbol& reveal = DrawRevealSymbol();
    auto added = AddPositions(screen, mysterySymbol);
    SlotGrid original = OriginalState(screen, added.size(), mysterySymbol);
    SlotGrid revealed = RevealedScreen(screen, reveal);
    auto lines = _hitChecker->GetLinesHitResults(revealed);
    auto scatters = _hitChecker->GetScatterHitResults(revealed);
    const std::int64_t payout = LinePayouts(lines);
    if (!keepSticky) _stickyMysterySymbolsPositions.clear();
    return MysterySymbolsRoundResult({}, std::move(revealed), std::move(original), std::move(lines),
                                     std::move(scatters), std::move(added), &reveal, payout);
}

MysterySymbolsRoundResult MysterySymbolsSession::RespinChain(SlotGrid screen, const SlotSymbol& mysterySymbol,
                                                             std::vector<KVSlotLinesHitResult> initialMysteryHits) {
    if (_symbolsProvider == nullptr)
        throw std::logic_error("mystery respins need the configuration's symbols provider");
    std::vector<MysterySymbolsRespinResult> respins;
    SlotGrid finalState;
    std::int64_t total = 0;
    for (std::int32_t respin = 0;; ++respin) {
        if (respin > 0) screen = KvSlotExtensionMethods::ToLists(_symbolsProvider->DrawSymbols());
        const SlotSymbol& reveal = DrawRevealSymbol();
        auto added = AddPositions(screen, mysterySymbol);
        SlotGrid revealed = RevealedScreen(screen, reveal);
        SlotGrid state = OriginalState(screen, added.size(), mysterySymbol);
        auto lines = _hitChecker->GetLinesHitResults(revealed);
        auto scatters = _hitChecker->GetScatterHitResults(revealed);
        total = CheckedAdd(total, LinePayouts(lines));
        const bool addedAny = !added.empty();
        respins.emplace_back(std::move(lines), std::move(scatters), std::move(added), std::move(state), &reveal);
        finalState = std::move(revealed);
        if (respin + 1 >= MaxRespins || !addedAny) break;
    }
    _stickyMysterySymbolsPositions.clear();
    return MysterySymbolsRoundResult(std::move(respins), std::move(finalState), std::move(initialMysteryHits), total);
}

}  // namespace game
