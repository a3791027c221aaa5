// One ZazavedUdurer round: pay-line and scatter hits on one drawn screen; coins, free spins and bonus
// games are the common ones, and there is never a bonus game to present.
#pragma once

#include "slots/engine/RoundResults.h"

namespace game {

class ZazavedUdurerRoundResult final : public BaseSlotRoundResult {
public:
    using BaseSlotRoundResult::BaseSlotRoundResult;
    ZazavedUdurerRoundResult() = default;
    bool HasBonusGameResult() const override { return false; }
};

}  // namespace game
