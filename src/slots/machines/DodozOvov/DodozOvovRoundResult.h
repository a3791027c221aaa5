// One DodozOvov round: its first screen, its ways hits (paid round) or its sticky session (free-spin
// round), and its scatter hits, at most one of them paying free spins. The round pays each line hit
// and coin scatter as payout × bet / 100 on its own, plus the session's payout × bet / 100, in checked
// 64-bit arithmetic. Never a bonus game. A machine's pool hands a result out again once nobody holds
// it, its session's respins (screens, hits) kept for the next free-spin round to refill.
#pragma once

#include <utility>

#include "slots/engine/RoundResults.h"
#include "slots/machines/DodozOvov/DodozOvovStickySymbolsSession.h"

namespace game {

class DodozOvovRoundResult final : public BaseSlotRoundResult {
public:
    DodozOvovRoundResult() = default;

    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _hasSession = false;
    }

    // None in a paid round.
    const DodozOvovStickySymbolsRoundResult* StickySymbolsRoundResult() const {
        return _hasSession ? &_session : nullptr;
    }
    // The session's record for the round's controller to fill (the round becomes a free-spin round).
    DodozOvovStickySymbolsRoundResult& SessionToFill() {
        _hasSession = true;
        return _session;
    }

    bool HasBonusGameResult() const override { return false; }
    // Throws std::overflow_error when a product or the sum would not fit in 64 bits.
    std::int64_t GetWonCoins() const override {
        std::int64_t coins = BaseSlotRoundResult::GetWonCoins();
        if (_hasSession) coins = CheckedAdd(coins, CoinsForPayout(_session.PayoutValue, Bet()));
        return coins;
    }

private:
    DodozOvovStickySymbolsRoundResult _session;
    bool _hasSession = false;
};

}  // namespace game
