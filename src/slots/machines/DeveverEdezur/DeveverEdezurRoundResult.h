// One DeveverEdezur round: pay-line and scatter hits on one drawn screen; coins, free spins and bonus
// games are the common ones, and there is never a bonus game to present.
#pragma once

#include "slots/engine/RoundResults.h"

namespace game {

class DeveverEdezurRoundResult final : public BaseSlotRoundResult {
public:
    using BaseSlotRoundResult::BaseSlotRoundResult;
    DeveverEdezurRoundResult() = default;
    bool HasBonusGameResult() const override { return false; }
};

}  // namespace game
