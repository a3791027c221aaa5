/*
 * Plays a round in a fixed order: draw, lay the screen under the sticky wilds, find the hits,
 * perhaps start a bonus game, then copy its wilds into the result. The running bonus game is
 * carried from one call to the next, so rounds must be played in sequence.
 */
#include "slots/machines/ZiviVizori/ZiviVizoriSlotController.h"

#include <stdexcept>

#include "slots/engine/SlotUtils.h"

namespace game {

ZiviVizoriSlotController::ZiviVizoriSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                                   platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the ZiviVizori machine needs its base and bonus-game symbols providers and its hit checker");
    // Called from a constructor, this runs the version of this class, even when a derived object
    // is being built.
    Initialize();
}

void ZiviVizoriSlotController::Initialize() {
    _configuration = dynamic_cast<const ZiviVizoriConfiguration*>(&Config());
    if (_configuration == nullptr)
        throw std::invalid_argument("the ZiviVizori machine needs a ZiviVizoriConfiguration");
}

std::shared_ptr<const BaseSlotRoundResult> ZiviVizoriSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                               std::int64_t freeSpins,
                                                                               const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    (freeSpins > 0 ? *bonusGameSymbolsProvider : *SymbolsProvider()).DrawSymbolsInto(result->FirstDraw);
    if (freeSpins <= 0) _bonusGame = nullptr;

    const SlotGrid* played = &result->FirstDraw;
    // The result keeps the bare draw; the screen with the wilds goes to _evaluated, and only the
    // hit search sees it.
    if (freeSpins > 0 && _bonusGame != nullptr) {
        _bonusGame->ShuffleSymbolPositions();
        _bonusGame->ApplyStickySymbols(result->FirstDraw, _evaluated);
        played = &_evaluated;
    }
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(*played, lines);
    // Skipped while a bonus game runs, so a running game is never restarted by its own spins.
    if (_bonusGame == nullptr) {
        auto scatters = result->ScatterHitSink();
        HitChecker()->FindScatterHits(*played, scatters);
        if (KvSlotExtensionMethods::GetWonFreeSpins(result->ScatterHitResults) >= 1) {
            // The storage is created once and refilled afterwards, so _bonusGame can point into
            // it.
            if (_bonusGameStorage)
                _bonusGameStorage->Restart(result->FirstDraw);
            else
                _bonusGameStorage.emplace(result->FirstDraw, *_configuration, *_random);
            _bonusGame = &*_bonusGameStorage;
        }
    }
    // A copy, because the next spin shuffles the grid. The starting round gets it too, so a line
    // hit there over two wilds of multiplier 1 already pays double.
    if (_bonusGame != nullptr) result->SetStickyWilds(_bonusGame->StickyWildMatrix());
    return result;
}

}  // namespace game
