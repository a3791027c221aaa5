// ReravuDorezi's round: one screen from the machine's symbols provider, its pay-line and scatter hits,
// and the round multiplier drawn by weight from the paid-round table (freeSpins < 1) or the free-spin
// table, in every round, won or not, from the machine's generator. The common chain runs the free
// spins the scatters award. No state between rounds. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziConfiguration.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziRoundResult.h"

namespace game {

class ReravuDoreziSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider or the checker, or when the
    // configuration is not ReravuDorezi's.
    ReravuDoreziSlotController(Services services, platform::Random& random);

    const ReravuDoreziConfiguration& Configuration() const { return *_configuration; }

    // The real-weight draw: a target uniform in [0, sum], weights taken off in table order, the first
    // entry that brings it to 1e-5 or below wins; an entry of weight 0 is passed over. Throws
    // std::logic_error "Failed to draw random item by it's weight -> ..." when the weights sum to 0.
    const ReravuDoreziMultiplier& DrawRoundMultiplier(std::int64_t freeSpins);

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const ReravuDoreziConfiguration* _configuration = nullptr;
    platform::Random* _random;
    RoundResultPool<ReravuDoreziRoundResult> _rounds;
};

}  // namespace game
