#include "slots/machines/RoviraveVovurera/RoviraveVovureraBonusGameController.h"

#include <algorithm>
#include <limits>

namespace game {

RoviraveVovureraRoundResult::BonusGameRoundResult RoviraveVovureraBonusGameController::ProcessBonusGameRound() {
    using Result = RoviraveVovureraRoundResult::BonusGameRoundResult;
    Result result;
    _seen.clear();
    _symbolsProvider->DrawSymbolsInto(result.FirstDraw);
    const auto reels = static_cast<std::int64_t>(result.FirstDraw.size());
    const auto rows = static_cast<std::int64_t>(_configuration->ReelsSizes().front());
    const auto reel = static_cast<std::size_t>(_random->RangeInt64(0, reels));
    const auto row = static_cast<std::size_t>(_random->RangeInt64(0, rows));
    result.FirstDraw[reel][row] = SlotSymbolInstance(*_configuration->WildSymbol());

    SlotGrid sticky(result.FirstDraw.size());
    for (std::size_t r = 0; r < sticky.size(); ++r) sticky[r].resize(result.FirstDraw[r].size());

    for (bool first = true;; first = false) {
        Result::Respin respin;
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
                const auto r = static_cast<std::size_t>(i);
                const auto w = static_cast<std::size_t>(hit.Line[r]);
                if (sticky[r][w].IsEmpty()) sticky[r][w] = screen[r][w];
            }

        std::int64_t spins = 0;
        for (const auto& hit : _lineHitChecker->GetScatterHitResults(screen))
            if (hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) spins = CheckedAdd(spins, hit.PayoutValue());
        respin.WonFreeSpins = static_cast<std::int32_t>(std::min<std::int64_t>(spins, std::numeric_limits<std::int32_t>::max()));
        result.WonFreeSpins = CheckedAdd(result.WonFreeSpins, spins);
        respin.StickySymbols = sticky;
        const bool goesOn = !respin.NewLineHits.empty();
        result.Respins.push_back(std::move(respin));
        if (!goesOn) break;
    }
    result.FinalSymbolsDraw = result.Respins.back().SymbolsDrawWithStickySymbols;
    return result;
}

}  // namespace game
