/*
 * Plays a round on one of two weight tables and tracks the free-spin chain through two fields: the
 * multiplier and the previous round's free-spin count. Rounds must therefore be played in order.
 */
#include "slots/machines/Dizad/DizadSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

DizadSlotController::DizadSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Dizad machine needs its base and free-spin symbols providers and its hit checker");
    _configuration = dynamic_cast<const DizadConfiguration*>(&Config());
}

void DizadSlotController::Initialize() { _configuration = dynamic_cast<const DizadConfiguration*>(&Config()); }

void DizadSlotController::ResetPersistentEffects() {
    _coinsMultiplier.reset();
    _lastFreeSpinsCount = 0;
}

std::shared_ptr<const BaseSlotRoundResult> DizadSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                          std::int64_t freeSpins, const SlotGrid*) {
    KVSlotSymbolsProvider* provider = freeSpins == 0 ? SymbolsProvider() : freeSpinsSymbolsProvider;
    auto result = PlayPlainRound(_rounds, *provider, bet);
    const bool freeSpinsHit =
        std::any_of(result->ScatterHitResults.begin(), result->ScatterHitResults.end(), [](const KVSlotScatterHitResult& hit) {
            return hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
        });
    // Counts of 0, 10, 9, then 12 after a retrigger give no multiplier, 1, 1, then 2. Only a rise
    // adds to it.
    if (_lastFreeSpinsCount < freeSpins) _coinsMultiplier = _coinsMultiplier ? *_coinsMultiplier + 1 : 1;
    result->RoundMultiplier = _coinsMultiplier ? std::min(*_coinsMultiplier, MaxMultiplier) : 1;
    result->FreeSpinsHit = freeSpinsHit;
    _lastFreeSpinsCount = freeSpins;
    // A count of 1 is the chain's last free round and 0 a paid one. A hit keeps the state, so the
    // next, higher count continues the chain.
    if (freeSpins <= 1 && !freeSpinsHit) {
        _coinsMultiplier.reset();
        _lastFreeSpinsCount = 0;
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game
