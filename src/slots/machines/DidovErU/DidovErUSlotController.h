// DidovErU's round (RereruroVizizadi's too): one screen drawn with the machine's symbols provider, its
// pay-line and scatter hits, and, when any scatter hit, the wheel bonus game drawn with the count of
// the first scatter hit's symbols. Free-spin rounds (from FREE_SPINS scatters) are computed exactly
// like paid ones. The round's coins are computed before it is handed on, so a wheel chain that cannot
// end or a win too large for 64 bits fails the spin before anything is charged. Nothing carries from
// one round to the next. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/DidovErU/DidovErUConfiguration.h"
#include "slots/machines/DidovErU/DidovErURoundResult.h"

namespace game {

class DidovErUSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a DidovErUConfiguration.
    // The wheel is the configuration's unless one is given (a wheel built in code).
    DidovErUSlotController(Services services, platform::Random& random,
                           const DidovErUBonusGameController* bonusGameController = nullptr);

    const DidovErUConfiguration& Configuration() const { return *_configuration; }
    const DidovErUBonusGameController& BonusGameController() const { return *bonusGameController; }

protected:
    void Initialize() override;
    // roundCost, freeSpins and firstDraw are not used.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    platform::Random* _random;
    const DidovErUConfiguration* _configuration = nullptr;
    const DidovErUBonusGameController* bonusGameController = nullptr;
    RoundResultPool<DidovErURoundResult> _rounds;
};

}  // namespace game
