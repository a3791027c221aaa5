// One DodozOvov round: its first screen, its ways hits (paid round) or its sticky session (free-spin
// round), and its scatter hits, at most one of them paying free spins. The round pays each line hit
// and coin scatter as payout × bet / 100 on its own, plus the session's payout × bet / 100, in checked
// 64-bit arithmetic. Never a bonus game.
#pragma once

#include <optional>
#include <utility>

#include "slots/engine/RoundResults.h"
#include "slots/machines/DodozOvov/DodozOvovStickySymbolsSession.h"

namespace game {

class DodozOvovRoundResult final : public BaseSlotRoundResult {
public:
    DodozOvovRoundResult(SlotGrid firstDraw, std::optional<DodozOvovStickySymbolsRoundResult> session,
                         std::vector<KVSlotScatterHitResult> scatterHits, std::vector<KVSlotLinesHitResult> lineHits,
                         std::int64_t bet)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHits), std::move(lineHits), bet),
          _session(std::move(session)) {}

    // None in a paid round.
    const std::optional<DodozOvovStickySymbolsRoundResult>& StickySymbolsRoundResult() const { return _session; }

    bool HasBonusGameResult() const override { return false; }
    // Throws std::overflow_error when a product or the sum would not fit in 64 bits.
    std::int64_t GetWonCoins() const override {
        std::int64_t coins = BaseSlotRoundResult::GetWonCoins();
        if (_session) coins = CheckedAdd(coins, CoinsForPayout(_session->PayoutValue, Bet()));
        return coins;
    }

private:
    std::optional<DodozOvovStickySymbolsRoundResult> _session;
};

}  // namespace game
