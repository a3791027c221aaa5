/*
 * Keeps the jackpot chain apart from the ordinary line hits and adds the jackpot's coins to the
 * round's win. The chain arrives through the constructor or, in a pooled result, through
 * TakeJackpotLineHit, and ResetForReuse clears it before the next round.
 */
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoRoundResult.h"

#include <algorithm>
#include <utility>

namespace game {

// A mini jackpot takes precedence: when both flags are passed as true, only IsMiniJackpot is set.
RezudUzurOzivoRoundResult::RezudUzurOzivoRoundResult(SlotGrid firstDraw,
                                                     std::vector<KVSlotScatterHitResult> scatterHitResults,
                                                     std::vector<KVSlotLinesHitResult> lineHitResults,
                                                     std::optional<KVSlotLinesHitResult> jackpotLineHit,
                                                     std::int64_t bet, bool miniJackpot, bool majorJackpot,
                                                     std::int64_t jackpotValue)
    : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
      IsMajorJackpot(majorJackpot && !miniJackpot), IsMiniJackpot(miniJackpot), JackpotValue(jackpotValue) {
    if (jackpotLineHit) {
        _jackpotLineHit = std::move(*jackpotLineHit);
        _hasJackpotLineHit = true;
    }
}

// The iterator must point at an element of this result's LineHitResults, not at its end. With hits
// A, J, B and J taken, the list becomes A, B and J is the kept hit.
void RezudUzurOzivoRoundResult::TakeJackpotLineHit(std::vector<KVSlotLinesHitResult>::iterator hit) {
    // To the end, the others keeping their order; swapped with the kept hit, whose storage goes to
    // the spare hits for the next round's checker.
    std::rotate(hit, hit + 1, LineHitResults.end());
    std::swap(_jackpotLineHit, LineHitResults.back());
    _hasJackpotLineHit = true;
    LineHitSink().DropLast();
}

void RezudUzurOzivoRoundResult::ResetForReuse(std::int64_t bet) {
    BaseSlotRoundResult::ResetForReuse(bet);
    _hasJackpotLineHit = false;
    _jackpotLineHit.ClearForReuse();
    IsMajorJackpot = false;
    IsMiniJackpot = false;
    JackpotValue = 0;
}

// The kept chain is no longer among the line hits, so its own payout is not counted.
std::int64_t RezudUzurOzivoRoundResult::GetWonCoins() const {
    return CheckedAdd(BaseSlotRoundResult::GetWonCoins(), JackpotValue);
}

}  // namespace game
