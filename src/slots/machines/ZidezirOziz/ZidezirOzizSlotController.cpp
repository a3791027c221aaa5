/*
 * Plays ZidezirOziz rounds and keeps the card labels in step with the bet. PlayRound takes a plain
 * round from the pool, adds a card game if a bonus scatter hit, and computes the coins last
 * because they depend on that game.
 */
#include "slots/machines/ZidezirOziz/ZidezirOzizSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

// Runs inside the constructor's initialiser list, where bonusGameController already needs the
// cards. A null config and one of another type both give a null cast and throw here.
const ZidezirOzizConfiguration& RequireConfiguration(const KVSlotController::Services& services) {
    const auto* config = dynamic_cast<const ZidezirOzizConfiguration*>(services.config);
    if (config == nullptr) throw std::invalid_argument("the ZidezirOziz machine needs a ZidezirOzizConfiguration");
    return *config;
}

}  // namespace

// Members are initialised in declaration order, so _configuration must stay declared before
// bonusGameController, which reads it.
ZidezirOzizSlotController::ZidezirOzizSlotController(Services services, platform::Random& random)
    : KVSlotController(services),
      _random(&random),
      _configuration(&RequireConfiguration(services)),
      bonusGameController(_configuration->BonusGameConfig()) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the ZidezirOziz machine needs its symbols provider and its hit checker");
}

void ZidezirOzizSlotController::Initialize() {
    if (const auto* config = dynamic_cast<const ZidezirOzizConfiguration*>(&Config())) _configuration = config;
}

void ZidezirOzizSlotController::SetBet(std::int32_t betIndex) {
    // The base call comes first because the labels are computed from the new Bet: with a Bet of
    // 50, a card of multiplier 20 counts to 1000.
    KVSlotController::SetBet(betIndex);
    const auto& cards = _configuration->BonusGameConfig().Multipliers();
    for (std::size_t i = 0; i < cards.size(); ++i) UpdateJackpotValue(i, CheckedMul(Bet, cards[i].multiplier));
}

void ZidezirOzizSlotController::UpdateJackpotValue(std::size_t screenIndex, std::int64_t value) {
    // Cards without a label are skipped. The simulated machine sets no labels at all, so there
    // this does nothing.
    if (screenIndex < jackpotsValues.size() && jackpotsValues[screenIndex])
        jackpotsValues[screenIndex]->UpdateValueWithAnimation(value);
}

std::shared_ptr<const BaseSlotRoundResult> ZidezirOzizSlotController::PlayRound(std::int64_t bet, std::int64_t, std::int64_t,
                                                                                const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    const bool bonusHit =
        std::any_of(result->ScatterHitResults.begin(), result->ScatterHitResults.end(), [](const KVSlotScatterHitResult& hit) {
            return hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::BONUS_GAME;
        });
    // Game() marks the game as present, so it is called only on a bonus hit, and one game is drawn
    // however many bonus scatters hit. With a bet of 10, base coins of 40 and a drawn multiplier
    // of 5, the round wins 90.
    if (bonusHit) bonusGameController.GetBonusGameResultInto(result->Game(), *_random);
    (void)result->WonCoins();
    return result;
}

}  // namespace game
