// RodAzudedi's round: one screen from the base weights (free spins too), its pay-line and scatter hits;
// a free-spin scatter hit draws the whole card-flip game, whose multiplier multiplies the free spins
// won; five or more jackpot symbols make a jackpot round (their coins are the scatter's own payout);
// free-spin rounds pay double. The round's coins and free spins are computed before it is handed on,
// so a result too large for 64 bits fails the spin before anything is charged. SetBet counts the
// jackpot label to the bet × (the jackpot symbol's last payout / 100, truncated first). Main thread
// (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/RodAzudedi/RodAzudediConfiguration.h"
#include "slots/machines/RodAzudedi/RodAzudediRoundResult.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class RodAzudediSlotController : public KVSlotController {
public:
    static constexpr std::size_t JackpotSymbolsCount = 5;

    // Throws std::invalid_argument without the symbols provider, the checker or a RodAzudediConfiguration.
    RodAzudediSlotController(Services services, platform::Random& random);

    // Editor value: the jackpot's counting label (none: nothing shown).
    platform::Ref<TextValueIncrementationAnimation> jackpotValueText;

    const RodAzudediConfiguration& Configuration() const { return *_configuration; }
    void SetBet(std::int32_t betIndex) override;
    std::int64_t JackpotValue(std::int64_t bet) const;

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    platform::Random* _random;
    const RodAzudediConfiguration* _configuration = nullptr;
    CardFlipBonusGameController bonusGameController;
    RoundResultPool<RodAzudediRoundResult> _rounds;
};

}  // namespace game
