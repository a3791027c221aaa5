/*
 * Plays a whole bonus game at once into a record that the round owns, leaving one entry per respin
 * for later display. Each pass draws a screen, lays the sticky cells over it, keeps the line hits
 * that are new, makes their cells sticky and adds up the free spins. The seen pairs and sticky
 * cells belong to one game and are reset at its start, while the spare respins and hit buffers
 * carry over between games only to save allocations.
 */
#include "slots/machines/RoviraveVovurera/RoviraveVovureraBonusGameController.h"

#include <algorithm>
#include <limits>

namespace game {

void RoviraveVovureraBonusGameController::ProcessBonusGameRoundInto(
    RoviraveVovureraRoundResult::BonusGameRoundResult& result) {
    // The last game's respins go aside, latest first, so the next respin takes the one it left first.
    for (auto respin = result.Respins.rbegin(); respin != result.Respins.rend(); ++respin)
        _spareRespins.push_back(std::move(*respin));
    result.Respins.clear();
    // As long a game as any before fits, so a record grows only for a longer one.
    result.Respins.reserve(_longestGame);
    result.WonFreeSpins = 0;
    _seen.clear();
    _symbolsProvider->DrawSymbolsInto(result.FirstDraw);
    const auto reels = static_cast<std::int64_t>(result.FirstDraw.size());
    const auto rows = static_cast<std::int64_t>(_configuration->ReelsSizes().front());
    const auto reel = static_cast<std::size_t>(_random->RangeInt64(0, reels));
    const auto row = static_cast<std::size_t>(_random->RangeInt64(0, rows));
    result.FirstDraw[reel][row] = SlotSymbolInstance(*_configuration->WildSymbol());

    auto& sticky = _sticky;
    sticky.resize(result.FirstDraw.size());
    // Default instances count as empty, so no cell of the previous game sticks.
    for (std::size_t r = 0; r < sticky.size(); ++r) sticky[r].assign(result.FirstDraw[r].size(), SlotSymbolInstance{});

    for (bool first = true;; first = false) {
        if (_spareRespins.empty()) _spareRespins.emplace_back();
        // A spare still holds an older game's data, so every field of it has to be overwritten or
        // cleared in this pass. The reference is good for this pass only, as the next emplace_back
        // may move the elements.
        auto& respin = result.Respins.emplace_back(std::move(_spareRespins.back()));
        _spareRespins.pop_back();
        respin.NewLineHits.clear();
        if (first)
            respin.SymbolsDraw = result.FirstDraw;
        else
            _symbolsProvider->DrawSymbolsInto(respin.SymbolsDraw);
        respin.SymbolsDrawWithStickySymbols = respin.SymbolsDraw;
        auto& screen = respin.SymbolsDrawWithStickySymbols;
        for (std::size_t r = 0; r < sticky.size() && r < screen.size(); ++r)
            for (std::size_t w = 0; w < sticky[r].size() && w < screen[r].size(); ++w)
                if (!sticky[r][w].IsEmpty()) screen[r][w] = sticky[r][w];

        HitSink<KVSlotLinesHitResult> sink(respin.NewLineHits);
        _lineHitChecker->FindLineHits(screen, sink);
        std::erase_if(respin.NewLineHits, [this](const KVSlotLinesHitResult& hit) {
            const std::pair<std::int32_t, std::int32_t> key{hit.LineIndex, hit.Length()};
            if (std::find(_seen.begin(), _seen.end(), key) != _seen.end()) return true;
            _seen.push_back(key);
            return false;
        });
        for (const auto& hit : respin.NewLineHits)
            for (std::int32_t i = 0; i < hit.Length(); ++i) {
                // A hit runs from reel 0, and its line gives the row on each reel: length 3 with
                // rows 1, 0, 1 marks cells (0,1), (1,0) and (2,1). A cell already sticky keeps its
                // symbol.
                const auto r = static_cast<std::size_t>(i);
                const auto w = static_cast<std::size_t>(hit.Line[r]);
                if (sticky[r][w].IsEmpty()) sticky[r][w] = screen[r][w];
            }

        std::int64_t spins = 0;
        RecycleHits(_scatters, _spareScatters);
        HitSink<KVSlotScatterHitResult> scatterSink(_scatters, &_spareScatters);
        _lineHitChecker->FindScatterHits(screen, scatterSink);
        for (const auto& hit : _scatters)
            if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) spins = CheckedAdd(spins, hit.PayoutValue());
        // Only the respin's own figure is capped to 32 bits; the game's total below adds the
        // uncapped sum.
        respin.WonFreeSpins = static_cast<std::int32_t>(std::min<std::int64_t>(spins, std::numeric_limits<std::int32_t>::max()));
        result.WonFreeSpins = CheckedAdd(result.WonFreeSpins, spins);
        respin.StickySymbols = sticky;
        // Tested after the scatters are counted, so the closing respin still adds its free spins.
        // The loop body runs at least once, which makes back() below valid.
        if (respin.NewLineHits.empty()) break;
    }
    _longestGame = std::max(_longestGame, result.Respins.size());
    result.FinalSymbolsDraw = result.Respins.back().SymbolsDrawWithStickySymbols;
}

}  // namespace game
