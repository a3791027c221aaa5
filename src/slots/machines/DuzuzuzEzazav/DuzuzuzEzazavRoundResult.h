// One DuzuzuzEzazav round: the cascade round with every pass's line hits joined as the round's line
// hits, the free-spins scatters of the grid the round ended on, and the ladder the round was paid
// with (the bonus one in free spins). Each pass's hits pay payout × bet / 100 apiece, truncated, then
// summed and multiplied by the pass's step; a pass past the ladder takes its last step. Scatters pay
// no coins. A product or sum too big for 64 bits throws std::overflow_error.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "slots/engine/cascade/FallingSymbolsSlotRoundResult.h"

namespace game {

class DuzuzuzEzazavRoundResult final : public FallingSymbolsSlotRoundResult {
public:
    // The ladder's step that pays the pass of this index (the last step past the ladder; 1 without one).
    std::int32_t MultiplierForPass(std::size_t index) const {
        if (RespinRoundMultipliers.empty()) return 1;
        return RespinRoundMultipliers[std::min(index, RespinRoundMultipliers.size() - 1)];
    }

    std::int64_t GetWonCoins() const override {
        std::int64_t coins = 0;
        for (const auto& pass : FallingSymbolsRoundResult.Respins()) {
            std::int64_t passCoins = 0;
            for (const auto& hit : pass.LineHitResults()) passCoins = CheckedAdd(passCoins, CoinsForPayout(hit.PayoutValue, Bet()));
            coins = CheckedAdd(coins, CheckedMul(passCoins, MultiplierForPass(static_cast<std::size_t>(pass.Index()))));
        }
        return coins;
    }

    void ResetForReuse(std::int64_t bet) {
        FallingSymbolsSlotRoundResult::ResetForReuse(bet);
        RespinRoundMultipliers.clear();
        AreBonusMultipliers = false;
    }

    // The ladder's steps in order.
    std::vector<std::int32_t> RespinRoundMultipliers;
    // A free-spin round, paid with the bonus ladder.
    bool AreBonusMultipliers = false;
};

}  // namespace game
