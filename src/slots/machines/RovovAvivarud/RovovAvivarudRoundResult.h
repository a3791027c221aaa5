// One RovovAvivarud round: pay-line and scatter hits on one drawn screen; in free spins a screen of one
// symbol (a symbol wall) doubles its coins, and one or two free-spin symbols on it add that many free
// spins beside those its scatters win. Never a bonus game.
#pragma once

#include <cstdint>

#include "slots/engine/RoundResults.h"

namespace game {

class RovovAvivarudRoundResult final : public BaseSlotRoundResult {
public:
    RovovAvivarudRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHitResults,
                             std::vector<KVSlotLinesHitResult> lineHitResults, std::int64_t bet, bool isSymbolWall,
                             std::int32_t freeSpinsToAdd)
        : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
          IsSymbolWall(isSymbolWall), FreeSpinsToAdd(freeSpinsToAdd) {}
    // An empty result for the machine's RoundResultPool.
    RovovAvivarudRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        IsSymbolWall = false;
        FreeSpinsToAdd = 0;
    }

    bool IsSymbolWall = false;
    std::int32_t FreeSpinsToAdd = 0;

    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override {
        const std::int64_t coins = BaseSlotRoundResult::GetWonCoins();
        return IsSymbolWall ? CheckedMul(coins, 2) : coins;
    }
    std::int64_t WonFreeSpins() const override { return CheckedAdd(BaseSlotRoundResult::WonFreeSpins(), FreeSpinsToAdd); }
};

}  // namespace game
