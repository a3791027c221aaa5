// One Zer81 round: the ways hits and scatters of one drawn screen. Every ways hit pays
// payout × bet × the line multiplier of its wild count / 100 (multiplied left to right in checked
// 64-bit arithmetic, the remainder dropped once at the end); scatters pay no coins on this machine,
// even COINS ones, and win free spins under the common rule. Never a bonus game.
#pragma once

#include "slots/engine/RoundResults.h"
#include "slots/machines/Zer81/Zer81Configuration.h"

namespace game {

class Zer81RoundResult final : public BaseSlotRoundResult {
public:
    Zer81RoundResult(SlotGrid grid, std::vector<KVSlotScatterHitResult> scatterHits,
                     std::vector<KVSlotLinesHitResult> lineHits, std::int64_t bet, const Zer81Configuration* config)
        : BaseSlotRoundResult(std::move(grid), std::move(scatterHits), std::move(lineHits), bet), _config(config) {}
    // An empty result for the machine's RoundResultPool; the controller gives it the configuration.
    Zer81RoundResult() = default;
    void ResetForReuse(std::int64_t bet) { BaseSlotRoundResult::ResetForReuse(bet); }

    bool HasBonusGameResult() const override { return false; }
    // Throws std::logic_error without a configuration and std::overflow_error when a product would
    // not fit in 64 bits.
    std::int64_t GetWonCoins() const override;

    const Zer81Configuration* Config() const { return _config; }
    void SetConfig(const Zer81Configuration* config) { _config = config; }

private:
    const Zer81Configuration* _config = nullptr;
};

}  // namespace game
