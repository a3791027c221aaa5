/*
 * Plays a round as one plain screen: the free-spin count picks the provider, and the common
 * PlayPlainRound works with it and this controller's result pool. The constructor refuses missing
 * collaborators, which is why PlayRound can dereference the chosen provider without a check.
 */
#include "slots/machines/DeveverEdezur/DeveverEdezuRlotController.h"

#include <stdexcept>

namespace game {

DeveverEdezuRlotController::DeveverEdezuRlotController(Services services,
                                                       KVSlotSymbolsProvider* bonusGameSymbolsProvider_)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DeveverEdezur machine needs its base and free-spin symbols providers and its hit checker");
    _configuration = dynamic_cast<const DeveverEdezurConfiguration*>(&Config());
}

void DeveverEdezuRlotController::Initialize() {
    // Repeats the constructor's lookup, so the pointer matches the configuration that Config()
    // returns at this call.
    _configuration = dynamic_cast<const DeveverEdezurConfiguration*>(&Config());
}

std::shared_ptr<const BaseSlotRoundResult> DeveverEdezuRlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                 std::int64_t freeSpins,
                                                                                 const SlotGrid*) {
    // Only a count of exactly 0 takes the base draw.
    KVSlotSymbolsProvider* provider = freeSpins == 0 ? SymbolsProvider() : bonusGameSymbolsProvider;
    return PlayPlainRound(_rounds, *provider, bet);
}

}  // namespace game
