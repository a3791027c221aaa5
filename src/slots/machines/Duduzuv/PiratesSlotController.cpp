/*
 * Plays a round and carries the drawn multiplier from one round to the next through two fields:
 * the multiplier in force, and the latest one drawn, which takes effect a round later. PlayRound
 * must therefore be called in the order of the spin, starting with the paid round, which resets
 * both.
 */
#include "slots/machines/Duduzuv/PiratesSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

const PiratesConfiguration& RequireConfiguration(const KVSlotController::Services& services) {
    const auto* config = dynamic_cast<const PiratesConfiguration*>(services.config);
    if (config == nullptr) throw std::invalid_argument("the Duduzuv machine needs a PiratesConfiguration");
    return *config;
}

}  // namespace

// _configuration is dereferenced to build bonusGameController, so it must stay declared before
// that member. A null config also fails the cast in RequireConfiguration and throws.
PiratesSlotController::PiratesSlotController(Services services, platform::Random& random)
    : KVSlotController(services),
      _configuration(&RequireConfiguration(services)),
      bonusGameController(_configuration->bonusGameConfiguration, random) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Duduzuv machine needs its symbols provider and its hit checker");
}

void PiratesSlotController::Initialize() {
    // If the cast fails, the pointer set by the constructor stays.
    if (const auto* config = dynamic_cast<const PiratesConfiguration*>(&Config())) _configuration = config;
}

std::shared_ptr<const BaseSlotRoundResult> PiratesSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                            std::int64_t freeSpins, const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    const bool freeSpinsHit =
        std::any_of(result->ScatterHitResults.begin(), result->ScatterHitResults.end(), [](const KVSlotScatterHitResult& hit) {
            return hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
        });
    // One draw per round, however many free-spin scatters hit.
    if (freeSpinsHit) result->BonusGameResults = bonusGameController.GetBonusGameResult();
    if (freeSpins <= 0) {
        _coinsRewardMultiplier = 1;
        // Cleared before this round's own draw is stored below; the other way round, the paid
        // round's multiplier would be lost.
        _lastDrawnCoinsRewardMultiplier.reset();
    } else if (_lastDrawnCoinsRewardMultiplier) {
        _coinsRewardMultiplier = *_lastDrawnCoinsRewardMultiplier;
    }
    // Stored after the multiplier in force was chosen. If the paid round draws 3 it pays x1 and
    // the next round x3; if that one draws 5 it still pays x3, and the one after it x5.
    if (result->BonusGameResults) _lastDrawnCoinsRewardMultiplier = result->BonusGameResults->DrawnMultiplier();
    // Must precede the coin computation below, because GetWonCoins multiplies by it: 200 base
    // coins at x3 give 600.
    result->CoinsRewardMultiplier = _coinsRewardMultiplier;
    (void)result->WonCoins();
    return result;
}

}  // namespace game
