/*
 * Plays one round at a time on a pooled result: draw, line hits, scatter hits, then the bonus
 * game. _bonusGameActive carries the bonus game from one round to the next, and whenever it is
 * true _currentBonusGameState exists, because the flag is set only after the state is created or
 * restarted.
 */
#include "slots/machines/VivevArerez/VivevArerezSlotController.h"

#include <stdexcept>

#include "slots/engine/SlotUtils.h"

namespace game {
namespace {

const VivevArerezConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const VivevArerezConfiguration*>(&config);
    if (configuration == nullptr) throw std::invalid_argument("the VivevArerez machine needs a VivevArerezConfiguration");
    return configuration;
}

}  // namespace

VivevArerezSlotController::VivevArerezSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                                     platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the VivevArerez machine needs its base and bonus-game symbols providers and its hit checker");
    _configuration = RequireConfiguration(Config());
}

void VivevArerezSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    // Unlike ResetPersistentEffects, which only lowers the flag, this drops the state itself, so
    // the next bonus game is built from the configuration just fetched.
    _currentBonusGameState.reset();
    _bonusGameActive = false;
}

std::shared_ptr<const BaseSlotRoundResult> VivevArerezSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                std::int64_t, const SlotGrid*) {
    // Taken before the draw: a game started by this round's scatters changes the symbols provider
    // only from the next round on.
    const bool bonusAtStart = _bonusGameActive;
    auto result = _rounds.Acquire(bet);
    (bonusAtStart ? bonusGameSymbolsProvider : SymbolsProvider())->DrawSymbolsInto(result->FirstDraw);
    auto lineHits = result->LineHitSink();
    HitChecker()->FindLineHits(result->FirstDraw, lineHits);
    // Stays 0 during a bonus game, so a running game is never restarted from here.
    std::int64_t scatterSpins = 0;
    if (!bonusAtStart) {
        auto scatterHits = result->ScatterHitSink();
        HitChecker()->FindScatterHits(result->FirstDraw, scatterHits);
        scatterSpins = KvSlotExtensionMethods::GetWonFreeSpins(result->ScatterHitResults);
    }
    if (scatterSpins >= 1) {
        if (!_currentBonusGameState)
            _currentBonusGameState = std::make_unique<VivevArerezBonusGameState>(*_configuration, *_random);
        else
            _currentBonusGameState->Restart();
        _bonusGameActive = true;
    }
    // Comes after the start above so that the triggering screen is processed as well.
    // TakeBonusGameResult marks the round as having a bonus result, so it must not be called for a
    // round outside the game.
    if (_bonusGameActive) _currentBonusGameState->ProcessRound(result->FirstDraw, result->TakeBonusGameResult());
    result->IsBonusGameTriggered = scatterSpins > 0;
    return result;
}

}  // namespace game
