/*
 * Plays rounds and carries the coins multiplier from one to the next in _currentCoinsMultiplier. A
 * paid round resets it to 1, a scatter hit replaces it with the wheel's value, and free rounds
 * otherwise inherit it. Rounds must therefore be played in order on one controller.
 */
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSlotController.h"

#include <stdexcept>

namespace game {

DozeZoDiduzarSlotController::DozeZoDiduzarSlotController(Services services, KVSlotSymbolsProvider* bonusProvider,
                                                         platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusProvider), _random(&random) {
    // PlayRound dereferences both providers without a test, so a missing one is refused here.
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DozeZoDiduzar machine needs its base and free-spin symbols providers and its hit checker");
    _configuration = dynamic_cast<const DozeZoDiduzarConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the DozeZoDiduzar machine needs a DozeZoDiduzarConfiguration");
}

void DozeZoDiduzarSlotController::Initialize() {
    // A configuration of another type leaves the pointer set by the constructor in place.
    if (const auto* config = dynamic_cast<const DozeZoDiduzarConfiguration*>(&Config())) _configuration = config;
}

std::shared_ptr<const BaseSlotRoundResult> DozeZoDiduzarSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                  std::int64_t freeSpins, const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, freeSpins == 0 ? *SymbolsProvider() : *bonusGameSymbolsProvider, bet);
    // Reset before the wheels are drawn, so a paid round that draws 5 is itself paid at 5. The
    // free rounds after it keep 5 until one draws, say, 3, which replaces it rather than
    // multiplying to 15.
    if (freeSpins <= 0) _currentCoinsMultiplier = 1;
    if (!result->ScatterHitResults.empty()) {
        auto& freeSpinsGame = result->FreeSpinsGame();
        // Both wheels draw from one random source, so swapping their order would change the
        // results of a given seed.
        _configuration->freeSpinsWheel.GetBonusGameResultInto(1, *_random, freeSpinsGame);
        auto& multipliersGame = result->MultipliersGame();
        _configuration->multipliersWheel.GetBonusGameResultInto(1, *_random, multipliersGame);
        result->AdditionalFreeSpins = freeSpinsGame.GetValue(WheelSegment::Reward::FREE_SPINS);
        _currentCoinsMultiplier = multipliersGame.GetValue(WheelSegment::Reward::WON_COINS_MULTIPLIER);
    }
    // Set before the coins are asked for, because GetWonCoins multiplies by it.
    result->CoinsMultiplier = _currentCoinsMultiplier;
    (void)result->WonCoins();
    return result;
}

}  // namespace game
