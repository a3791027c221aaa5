/*
 * Pays the round's base win times its drawn multiplier: 200 coins at x5 give 1000, and x0 gives
 * nothing.
 */
#include "slots/machines/VadadAvezurev/VadadAvezurevRoundResult.h"

#include <stdexcept>

namespace game {

std::int64_t VadadAvezurevRoundResult::GetWonCoins() const {
    // A missing multiplier throws instead of counting as x1, so the multiplier must be set before
    // the win is asked for.
    if (RoundMultiplier == nullptr) throw std::logic_error("a VadadAvezurev round is paid only once its multiplier is drawn");
    return CheckedMul(BaseSlotRoundResult::GetWonCoins(), RoundMultiplier->Multiplier());
}

}  // namespace game
