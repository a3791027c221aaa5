/*
 * Checks its parts at construction and plays each round through the shared plain-round helper,
 * with results from its own pool.
 */
#include "slots/machines/ZazavedUdurer/ZazavedUdurerSlotController.h"

#include <stdexcept>

namespace game {

ZazavedUdurerSlotController::ZazavedUdurerSlotController(Services services) : KVSlotController(services) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the ZazavedUdurer machine needs its symbols provider and its hit checker");
    // A configuration of another type gives null here and no error; Initialize repeats the cast on
    // the current Config().
    _configuration = dynamic_cast<const ZazavedUdurerConfiguration*>(&Config());
}

void ZazavedUdurerSlotController::Initialize() {
    _configuration = dynamic_cast<const ZazavedUdurerConfiguration*>(&Config());
}

std::shared_ptr<const BaseSlotRoundResult> ZazavedUdurerSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                  std::int64_t, const SlotGrid*) {
    return PlayPlainRound(_rounds, *SymbolsProvider(), bet);
}

}  // namespace game
