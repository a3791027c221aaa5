// One VivevArerez round: pay-line hits (and, outside the bonus game, scatter hits) on one drawn
// screen, whether the round's scatters started the bonus game, and what the round did to the running
// bonus game (none without one). Won coins are the line hits alone, each payout × bet / 100 truncated
// and then multiplied by the product of the multipliers of the reels it covers; free spins are the
// scatters' plus the checkpoints'. A product beyond 64 bits throws std::overflow_error.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/VivevArerez/BonusGame/VivevArerezBonusGameResult.h"

namespace game {

class VivevArerezRoundResult final : public BaseSlotRoundResult {
public:
    VivevArerezRoundResult(SlotGrid grid, std::vector<KVSlotScatterHitResult> scatterHits,
                           std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet,
                           bool isBonusGameTriggered, std::optional<VivevArerezBonusGameResult> bonusGameResult)
        : BaseSlotRoundResult(std::move(grid), std::move(scatterHits), std::move(lineHits), bet),
          IsBonusGameTriggered(isBonusGameTriggered), _bonusGameResult(std::move(bonusGameResult).value_or(
                                                          VivevArerezBonusGameResult{})),
          _hasBonusGameResult(bonusGameResult.has_value()) {}
    VivevArerezRoundResult() = default;

    bool IsBonusGameTriggered = false;
    // None when no bonus game ran in this round.
    const VivevArerezBonusGameResult* BonusGameResult() const { return _hasBonusGameResult ? &_bonusGameResult : nullptr; }

    bool HasBonusGameResult() const override { return _hasBonusGameResult; }
    std::int64_t WonFreeSpins() const override;
    std::int64_t GetWonCoins() const override;

    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        IsBonusGameTriggered = false;
        _hasBonusGameResult = false;
    }
    // The bonus result's storage, to be filled by the bonus game; from then on the round has one.
    VivevArerezBonusGameResult& TakeBonusGameResult() {
        _hasBonusGameResult = true;
        return _bonusGameResult;
    }

private:
    VivevArerezBonusGameResult _bonusGameResult;
    bool _hasBonusGameResult = false;
};

}  // namespace game
