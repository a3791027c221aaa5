#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoRoundResult.h"

#include <utility>

namespace game {

RezudUzurOzivoRoundResult::RezudUzurOzivoRoundResult(SlotGrid firstDraw,
                                                     std::vector<KVSlotScatterHitResult> scatterHitResults,
                                                     std::vector<KVSlotLinesHitResult> lineHitResults,
                                                     std::optional<KVSlotLinesHitResult> jackpotLineHit,
                                                     std::int64_t bet, bool miniJackpot, bool majorJackpot,
                                                     std::int64_t jackpotValue)
    : BaseSlotRoundResult(std::move(firstDraw), std::move(scatterHitResults), std::move(lineHitResults), bet),
      JackpotLineHit(std::move(jackpotLineHit)), IsMajorJackpot(majorJackpot && !miniJackpot),
      IsMiniJackpot(miniJackpot), JackpotValue(jackpotValue) {}

void RezudUzurOzivoRoundResult::ResetForReuse(std::int64_t bet) {
    BaseSlotRoundResult::ResetForReuse(bet);
    JackpotLineHit.reset();
    IsMajorJackpot = false;
    IsMiniJackpot = false;
    JackpotValue = 0;
}

std::int64_t RezudUzurOzivoRoundResult::GetWonCoins() const {
    return CheckedAdd(BaseSlotRoundResult::GetWonCoins(), JackpotValue);
}

}  // namespace game
