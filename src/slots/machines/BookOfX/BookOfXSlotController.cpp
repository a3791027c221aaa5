/*
 * Turns one bet into a finished round: draws a screen, finds its hits, counts the books and passes
 * the free spins they won to the bonus game. Initialize resolves the configuration and prebuilds
 * the book symbols, so a round only points at them. The bonus game carries state between rounds,
 * since its active symbols decide which provider draws the next screen.
 */
#include "slots/machines/BookOfX/BookOfXSlotController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

// A virtual call in a constructor does not reach a derived class, so a derived controller with its
// own Initialize has to call it again from its own constructor.
BookOfXSlotController::BookOfXSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                             platform::Random& random)
    : KVSlotController(services), _bonusGameSymbolsProvider(bonusGameSymbolsProvider), _random(&random) {
    if (SymbolsProvider() == nullptr || _bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the BookOfX machine needs its base and free-spin symbols providers and its hit checker");
    Initialize();
}

void BookOfXSlotController::Initialize() {
    const auto* configuration = dynamic_cast<const BookOfXConfiguration*>(&Config());
    if (configuration == nullptr || configuration->BonusGameSymbol() == nullptr)
        throw std::invalid_argument("the BookOfX machine needs a BookOfXConfiguration with its book");
    // With the same configuration nothing is rebuilt, so a repeated call keeps the active bonus
    // symbols and the symbols that earlier hits point at.
    if (_configuration == configuration && _bonusGame) return;
    _configuration = configuration;
    _bonusGame = std::make_unique<BookOfXBonusGame>(*configuration, *_random);
    _wilds.clear();
    _bookScatters.clear();
    for (const auto& symbol : configuration->Symbols()) {
        if (!symbol->IsWild()) continue;
        _wilds.push_back(symbol.get());
        auto& byEntry = _bookScatters.emplace_back();
        // Entries that win nothing still take a slot, as null, so that the index stays the book
        // count: payouts 0, 0, 0, 10 give three nulls and a symbol at index 3.
        for (const auto spins : configuration->ScatterBookSymbolFreeSpinPayouts())
            byEntry.push_back(spins > 0 ? std::make_unique<SlotSymbol>(symbol->symbolName, std::to_string(spins),
                                                                        SlotSymbol::KVPayoutType::FREE_SPINS)
                                        : nullptr);
    }
}

BookOfXSlotController::BookHit BookOfXSlotController::TryToAddScatterBookSymbolHit(BookOfXRoundResult& round) {
    const auto& screen = round.FirstDraw;
    std::int32_t books = 0;
    const SlotSymbol* first = nullptr;
    for (const auto& reel : screen)
        for (const auto& cell : reel)
            if (cell.Symbol() != nullptr && cell.Symbol()->IsWild()) {
                if (first == nullptr) first = cell.Symbol();
                ++books;
            }
    const std::int32_t spins = _configuration->FreeSpinsForBooks(books);
    if (spins <= 0) return {};
    const auto& payouts = _configuration->ScatterBookSymbolFreeSpinPayouts();
    // Counts past the table use its last entry: with six entries, seven books take entry 5.
    const std::size_t entry = std::min(static_cast<std::size_t>(books), payouts.size() - 1);
    // The first wild in reel order names the hit even when several kinds are on the screen. One
    // missing from _wilds would give an index past the end, and at() would throw.
    const auto wild = static_cast<std::size_t>(std::find(_wilds.begin(), _wilds.end(), first) - _wilds.begin());
    auto sink = round.ScatterHitSink();
    auto& hit = sink.Next();
    hit.Symbol = _bookScatters.at(wild).at(entry).get();
    for (const auto& reel : screen)
        for (const auto& cell : reel)
            if (cell.Symbol() != nullptr && cell.Symbol()->IsWild()) hit.HitSymbols.push_back(cell);
    return {spins, books};
}

std::shared_ptr<const BaseSlotRoundResult> BookOfXSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                           std::int64_t freeSpins, const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    // The provider is picked before GetBonusRound runs, so bonus symbols added by this round
    // affect the draw of the next one at the earliest.
    auto* provider = _bonusGame->ActiveSymbolsCount() > 0 ? _bonusGameSymbolsProvider : SymbolsProvider();
    provider->DrawSymbolsInto(result->FirstDraw);
    FindHits(*result);
    const BookHit books = TryToAddScatterBookSymbolHit(*result);
    _bonusGame->GetBonusRound(*result, HitChecker()->LinesManager()->Lines(), {}, freeSpins, books.freeSpins,
                              result->FirstDraw);
    (void)result->WonCoins();
    return result;
}

}  // namespace game
