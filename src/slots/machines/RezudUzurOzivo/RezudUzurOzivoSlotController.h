// RezudUzurOzivo's round: one screen drawn with the machine's symbols provider and its pay-line hits;
// the first chain of the jackpot symbol (by its own name, not an alias) is taken out of the lines and
// wins the mini jackpot when its line is a mini jackpot line, else the major one when it is a major
// line, else nothing. Both jackpots are the multiplier times the hundreds of the round's own bet. The
// machine has no scatters and no free spins. SetBet also counts the two jackpot texts to the values
// of the selected bet. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoConfiguration.h"
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoRoundResult.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class RezudUzurOzivoSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a RezudUzurOzivoConfiguration.
    explicit RezudUzurOzivoSlotController(Services services);

    // Editor values: the counting texts of the two jackpots (none: nothing shown).
    platform::Ref<TextValueIncrementationAnimation> miniJackpotValueText;
    platform::Ref<TextValueIncrementationAnimation> majorJackpotValueText;

    const RezudUzurOzivoConfiguration& Configuration() const { return *_configuration; }
    // multiplier × (bet / 100), the division truncating first.
    static std::int64_t JackpotValue(std::int64_t multiplier, std::int64_t bet);

    void SetBet(std::int32_t betIndex) override;
    // The two values from the bet, without touching the texts.
    void SimulationSetBet(std::int64_t bet);
    std::int64_t MiniJackpotValue() const { return _miniJackpotValue; }
    std::int64_t MajorJackpotValue() const { return _majorJackpotValue; }

protected:
    void Initialize() override;
    // roundCost, freeSpins and firstDraw are not used: no bonus purchase, no free spins.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const RezudUzurOzivoConfiguration* _configuration = nullptr;
    std::int64_t _majorJackpotValue = 0;
    std::int64_t _miniJackpotValue = 0;
    RoundResultPool<RezudUzurOzivoRoundResult> _rounds;
};

}  // namespace game
