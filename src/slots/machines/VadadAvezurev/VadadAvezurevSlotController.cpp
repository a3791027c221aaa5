/*
 * Plays a round by filling a pooled result with a drawn screen and its hits, then attaching a
 * multiplier from the configuration's tables. The constructor rejects missing services or a
 * configuration of another type, so the later steps use both without checking.
 */
#include "slots/machines/VadadAvezurev/VadadAvezurevSlotController.h"

#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {

VadadAvezurevSlotController::VadadAvezurevSlotController(Services services, platform::Random& random)
    : KVSlotController(services), _random(&random) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the VadadAvezurev machine needs its symbols provider and its hit checker");
    _configuration = dynamic_cast<const VadadAvezurevConfiguration*>(&Config());
    if (_configuration == nullptr)
        throw std::invalid_argument("the VadadAvezurev machine needs a VadadAvezurevConfiguration");
}

// Takes up the current configuration again; one of another type leaves the pointer set by the
// constructor in place, so it never becomes null.
void VadadAvezurevSlotController::Initialize() {
    if (const auto* config = dynamic_cast<const VadadAvezurevConfiguration*>(&Config())) _configuration = config;
}

const VadadAvezurevRoundMultiplier& VadadAvezurevSlotController::DrawRoundMultiplier(std::int64_t freeSpins) {
    const auto& table = freeSpins > 0 ? _configuration->FreeSpinsMultipliers() : _configuration->RoundMultipliers();
    return table[WeightedRandom::DrawIndex(table, &VadadAvezurevRoundMultiplier::Weight, *_random)];
}

std::shared_ptr<const BaseSlotRoundResult> VadadAvezurevSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                  std::int64_t freeSpins,
                                                                                  const SlotGrid*) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    // The multiplier must be set before the coins are computed, because computing them without one
    // throws.
    result->RoundMultiplier = &DrawRoundMultiplier(freeSpins);
    (void)result->WonCoins();
    return result;
}

}  // namespace game
