// One RezudUzurOzivo round: the pay-line hits of one drawn screen without the jackpot symbol's first
// chain, which is kept apart as the jackpot line hit and never pays its own payout; when that chain
// runs along a mini or a major jackpot line the round wins that jackpot's coins on top of the lines.
// No scatter hits, no free spins, never a bonus game.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class RezudUzurOzivoRoundResult final : public BaseSlotRoundResult {
public:
    RezudUzurOzivoRoundResult(SlotGrid firstDraw, std::vector<KVSlotScatterHitResult> scatterHitResults,
                              std::vector<KVSlotLinesHitResult> lineHitResults,
                              std::optional<KVSlotLinesHitResult> jackpotLineHit, std::int64_t bet, bool miniJackpot,
                              bool majorJackpot, std::int64_t jackpotValue);
    // An empty result for the machine's RoundResultPool.
    RezudUzurOzivoRoundResult() = default;
    void ResetForReuse(std::int64_t bet);

    // The jackpot symbol's first chain; none when the screen has none.
    const KVSlotLinesHitResult* JackpotLineHit() const { return _hasJackpotLineHit ? &_jackpotLineHit : nullptr; }
    // Takes the hit out of the line hits, keeping the storage of both for the next rounds.
    void TakeJackpotLineHit(std::vector<KVSlotLinesHitResult>::iterator hit);
    bool IsMajorJackpot = false;
    bool IsMiniJackpot = false;
    std::int64_t JackpotValue = 0;

    bool HasBonusGameResult() const override { return false; }
    // The line hits' coins plus the jackpot's.
    std::int64_t GetWonCoins() const override;

private:
    KVSlotLinesHitResult _jackpotLineHit;
    bool _hasJackpotLineHit = false;
};

}  // namespace game
