/*
 * Checks at construction that the parts Zer81 needs are there, then plays each round as a plain
 * draw priced with the machine's configuration.
 */
#include "slots/machines/Zer81/Zer81SlotController.h"

#include <stdexcept>

namespace game {

Zer81SlotController::Zer81SlotController(Services services) : KVSlotController(services) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Zer81 machine needs its symbols provider and its hit checker");
    _configuration = dynamic_cast<const Zer81Configuration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the Zer81 machine needs a Zer81Configuration");
}

void Zer81SlotController::Initialize() {
    // A configuration of another type leaves the constructor's pointer in place, so _configuration
    // never becomes null.
    if (const auto* config = dynamic_cast<const Zer81Configuration*>(&Config())) _configuration = config;
}

std::shared_ptr<const BaseSlotRoundResult> Zer81SlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                          std::int64_t, const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    // Has to come before WonCoins: a new result from the pool holds no configuration, and
    // GetWonCoins throws without one.
    result->SetConfig(_configuration);
    (void)result->WonCoins();
    return result;
}

}  // namespace game
