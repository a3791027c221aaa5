// VadadAvezurev's round: one screen drawn with the machine's symbols provider, its pay-line and
// scatter hits, and a round multiplier drawn by weight with the given generator in every round, won or
// not: from the paid-round table in the paid round, from the free-spin table in every free-spin round.
// The round's coins are computed before the round is handed on, so a win too large for 64 bits fails
// the spin before anything is charged. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevConfiguration.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevRoundResult.h"

namespace game {

class VadadAvezurevSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a
    // VadadAvezurevConfiguration.
    VadadAvezurevSlotController(Services services, platform::Random& random);

    const VadadAvezurevConfiguration& Configuration() const { return *_configuration; }
    // The weighted draw of the round's multiplier: the free-spin table when freeSpins > 0.
    const VadadAvezurevRoundMultiplier& DrawRoundMultiplier(std::int64_t freeSpins);

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    platform::Random* _random;
    const VadadAvezurevConfiguration* _configuration = nullptr;
    RoundResultPool<VadadAvezurevRoundResult> _rounds;
};

}  // namespace game
