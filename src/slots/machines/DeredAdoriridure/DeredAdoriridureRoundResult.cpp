/*
 * Turns the mystery feature's summed payout and the round's bet into won coins.
 */
#include "slots/machines/DeredAdoriridure/DeredAdoriridureRoundResult.h"

#include "slots/engine/SlotUtils.h"

namespace game {

std::int64_t DeredAdoriridureRoundResult::GetWonCoins() const {
    return CoinsForPayout(_mysterySymbolsRoundResult.PayoutValue(), Bet());
}

}  // namespace game
