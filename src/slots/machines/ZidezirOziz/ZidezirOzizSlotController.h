// ZidezirOziz's round: one screen from the base weights (free spins too), its pay-line and scatter
// hits, and, when a scatter of payout type BONUS_GAME hit, the whole card-flip game drawn into the
// round's result. The round's coins are computed before it is handed on, so a win too large for 64
// bits fails the spin before anything is charged. SetBet counts each card's label to the new bet ×
// its multiplier, in the cards' order. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizConfiguration.h"
#include "slots/machines/ZidezirOziz/ZidezirOzizRoundResult.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class ZidezirOzizSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a ZidezirOzizConfiguration.
    ZidezirOzizSlotController(Services services, platform::Random& random);

    // Editor values: one counting label per card multiplier, in the cards' order (missing ones show
    // nothing).
    std::vector<platform::Ref<TextValueIncrementationAnimation>> jackpotsValues;

    const ZidezirOzizConfiguration& Configuration() const { return *_configuration; }
    void SetBet(std::int32_t betIndex) override;
    void UpdateJackpotValue(std::size_t screenIndex, std::int64_t value);

protected:
    void Initialize() override;
    // roundCost, freeSpins and firstDraw are not used: every round is computed alike.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    platform::Random* _random;
    const ZidezirOzizConfiguration* _configuration = nullptr;
    CardFlipBonusGameController bonusGameController;
    RoundResultPool<ZidezirOzizRoundResult> _rounds;
};

}  // namespace game
