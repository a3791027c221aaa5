/*
 * Plays a plain round into a pooled result and, on a scatter hit, draws the wheel game into that
 * same result. The constructor refuses missing services or a configuration of another kind, so
 * rounds use them unchecked.
 */
#include "slots/machines/DidovErU/DidovErUSlotController.h"

#include <stdexcept>

namespace game {

DidovErUSlotController::DidovErUSlotController(Services services, platform::Random& random,
                                               const DidovErUBonusGameController* wheel)
    : KVSlotController(services), _random(&random) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the DidovErU machine needs its symbols provider and its hit checker");
    _configuration = dynamic_cast<const DidovErUConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the DidovErU machine needs a DidovErUConfiguration");
    // A wheel passed in takes the place of the configured one. Neither is owned, so it must
    // outlive the controller.
    bonusGameController = wheel != nullptr ? wheel : &_configuration->BonusGame();
}

void DidovErUSlotController::Initialize() {
    if (const auto* config = dynamic_cast<const DidovErUConfiguration*>(&Config())) _configuration = config;
}

std::shared_ptr<const BaseSlotRoundResult> DidovErUSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                             std::int64_t, const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    if (!result->ScatterHitResults.empty()) {
        // The first scatter hit alone sets the count: 3 symbols in it give 3 starting spins in
        // multi-spin mode.
        const auto count = static_cast<std::int32_t>(result->ScatterHitResults.front().HitSymbols.size());
        bonusGameController->GetBonusGameResultInto(count, *_random, result->StartBonusGame());
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game
