/*
 * Plays a round in one of two ways, chosen by the free spins left. A paid round evaluates its own
 * drawn screen for lines and scatters. A free spin hands over to the bonus game controller and
 * takes its line hits from that game's final screen. Results come from a pool, so a round must be
 * given its configuration and fresh contents each time.
 */
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSlotController.h"

#include <stdexcept>

namespace game {
namespace {

// Turns a configuration of the wrong kind into an exception at setup, so the rest of the
// controller can use the typed pointer without a check.
const RoviraveVovureraConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const RoviraveVovureraConfiguration*>(&config);
    if (configuration == nullptr)
        throw std::invalid_argument("the RoviraveVovurera machine needs a RoviraveVovureraConfiguration");
    return configuration;
}

}  // namespace

RoviraveVovureraSlotController::RoviraveVovureraSlotController(Services services,
                                                               KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                                               platform::Random& random)
    : KVSlotController(services), _bonusGameSymbolsProvider(bonusGameSymbolsProvider), _random(&random) {
    // Has to come before Initialize, which dereferences the hit checker and the bonus provider.
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the RoviraveVovurera machine needs its base and bonus game symbols providers and its hit checker");
    Initialize();
}

void RoviraveVovureraSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    // Cleared and refilled so that initialising again leaves no duplicates or pointers from an
    // earlier configuration; emplace below likewise replaces the whole bonus game controller.
    _freeSpinSymbols.clear();
    for (const auto& symbol : _configuration->Symbols())
        if (symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) _freeSpinSymbols.push_back(symbol.get());
    _bonusGameController.emplace(*HitChecker(), *_bonusGameSymbolsProvider, *_configuration, *_random);
}

std::shared_ptr<const BaseSlotRoundResult> RoviraveVovureraSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                     std::int64_t freeSpins,
                                                                                     const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    // GetWonCoins looks up its multipliers through this pointer, which is null in a
    // default-constructed result.
    result->SetConfiguration(*_configuration);
    SlotGrid& screen = result->FirstDraw;
    SymbolsProvider()->DrawSymbolsInto(screen);
    if (freeSpins <= 0) {
        for (std::size_t reel = 0; reel < screen.size(); ++reel) {
            bool seen = false;
            for (auto& cell : screen[reel]) {
                if (cell.Symbol()->payoutType != SlotSymbol::KVPayoutType::FREE_SPINS) continue;
                // The first free-spins symbol on a reel stays and later ones are swapped:
                // free-spins, other, free-spins keeps row 0 and redraws row 2. The draw leaves out
                // the free-spins symbols, so the replacement cannot be another one. This must
                // finish before the hits are searched.
                if (seen)
                    cell = SymbolsProvider()->GetRandomSymbolForReel(static_cast<std::int32_t>(reel), 1, _freeSpinSymbols);
                seen = true;
            }
        }
        auto lineSink = result->LineHitSink();
        HitChecker()->FindLineHits(screen, lineSink);
        auto scatterSink = result->ScatterHitSink();
        HitChecker()->FindScatterHits(screen, scatterSink);
    } else {
        auto& bonusGame = result->BonusGameRoundToFill();
        _bonusGameController->ProcessBonusGameRoundInto(bonusGame);
        auto lineSink = result->LineHitSink();
        // Only lines are searched here, because the bonus game has already counted the scatters of
        // each respin; a scatter search on the final screen would count its last ones twice. The
        // round's own first draw pays nothing in a free spin.
        HitChecker()->FindLineHits(bonusGame.FinalSymbolsDraw, lineSink);
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game
