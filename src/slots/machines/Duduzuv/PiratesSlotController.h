// Duduzuv's round: one screen from the base weights (free spins too), its pay-line and scatter hits,
// and, when a free-spin scatter hit, a bonus multiplier drawn by weight. The paid round pays × 1 and
// forgets any multiplier; each free-spin round pays × the multiplier the latest bonus game of the spin
// drew before it, so a retriggering round still pays the old one. The round's coins are computed
// before it is handed on, so a win too large for 64 bits fails the spin before anything is charged.
// Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/Duduzuv/PiratesBonusGameController.h"
#include "slots/machines/Duduzuv/PiratesConfiguration.h"
#include "slots/machines/Duduzuv/PiratesRoundResult.h"

namespace game {

class PiratesSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a PiratesConfiguration.
    PiratesSlotController(Services services, platform::Random& random);

    const PiratesConfiguration& Configuration() const { return *_configuration; }
    std::int32_t CoinsRewardMultiplier() const { return _coinsRewardMultiplier; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const PiratesConfiguration* _configuration = nullptr;
    PiratesBonusGameController bonusGameController;
    std::int32_t _coinsRewardMultiplier = 1;
    std::optional<std::int32_t> _lastDrawnCoinsRewardMultiplier;
    RoundResultPool<PiratesRoundResult> _rounds;
};

}  // namespace game
