/*
 * Draws a round into a pooled result and then adds what the plain round doesn't know: the card
 * game, the jackpot mark and the multiplier. The scatter hits found by PlayPlainRound decide the
 * first two, the free-spin count the third.
 */
#include "slots/machines/RodAzudedi/RodAzudediSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

// Turns a missing configuration or one of another type into an exception, so the constructor never
// dereferences null.
const RodAzudediConfiguration& RequireConfiguration(const KVSlotController::Services& services) {
    const auto* config = dynamic_cast<const RodAzudediConfiguration*>(services.config);
    if (config == nullptr) throw std::invalid_argument("the RodAzudedi machine needs a RodAzudediConfiguration");
    return *config;
}

}  // namespace

// Members are initialised in the order of their declaration, so _configuration must stay declared
// before bonusGameController, which reads from it.
RodAzudediSlotController::RodAzudediSlotController(Services services, platform::Random& random)
    : KVSlotController(services),
      _random(&random),
      _configuration(&RequireConfiguration(services)),
      bonusGameController(_configuration->BonusGameConfig()) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the RodAzudedi machine needs its symbols provider and its hit checker");
}

void RodAzudediSlotController::Initialize() {
    if (const auto* config = dynamic_cast<const RodAzudediConfiguration*>(&Config())) _configuration = config;
}

std::int64_t RodAzudediSlotController::JackpotValue(std::int64_t bet) const {
    const auto& payouts = _configuration->JackpotSymbol().Payouts();
    // The division comes first and drops the remainder: a last payout of 250 with a bet of 10
    // gives 2 × 10 = 20, not 25.
    return payouts.empty() ? 0 : CheckedMul(bet, payouts.back() / 100);
}

void RodAzudediSlotController::SetBet(std::int32_t betIndex) {
    // The base call comes first because the label is computed from Bet, which belongs to the base.
    KVSlotController::SetBet(betIndex);
    if (jackpotValueText) jackpotValueText->UpdateValueWithAnimation(JackpotValue(Bet));
}

std::shared_ptr<const BaseSlotRoundResult> RodAzudediSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                               std::int64_t freeSpins, const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    const auto& hits = result->ScatterHitResults;
    const bool freeSpinsHit = std::any_of(hits.begin(), hits.end(), [](const KVSlotScatterHitResult& hit) {
        return hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
    });
    // Game() also marks the game as present, so it may be called only when a free-spin scatter
    // hit.
    if (freeSpinsHit) bonusGameController.GetBonusGameResultInto(result->Game(), *_random);
    const auto& jackpotName = _configuration->JackpotSymbol().symbolName;
    const auto jackpot = std::find_if(hits.begin(), hits.end(), [&](const KVSlotScatterHitResult& hit) {
        return hit.Symbol != nullptr && hit.Symbol->symbolName == jackpotName;
    });
    // Four jackpot symbols in the hit leave the flag false, five set it.
    result->IsJackpot = jackpot != hits.end() && jackpot->HitSymbols.size() >= JackpotSymbolsCount;
    result->RoundMultiplier = freeSpins <= 0 ? 1 : 2;
    (void)result->WonCoins();
    (void)result->WonFreeSpins();
    return result;
}

}  // namespace game
