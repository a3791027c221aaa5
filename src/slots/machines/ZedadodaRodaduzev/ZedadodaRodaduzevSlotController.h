// ZedadodaRodaduzev's round: a screen from the machine's one draw (or a bought screen), its ways hits
// and scatters, and, when the first CUSTOM scatter hit pays above 0, the whole board game at the
// round's bet. The free-spin count changes nothing. A bought screen is a draw without the bonus
// symbol, the wild or any tall symbol, with one bonus symbol on a random row of each of three random
// reels among the first five. The controller keeps nothing between rounds; the board game's scratch
// lists are reused. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevBonusGame.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevConfiguration.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotRoundResult.h"

namespace game {

class ZedadodaRodaduzevSlotController : public KVSlotController {
public:
    // The board game and the bought screens draw from random, which must outlive the controller.
    // Throws std::invalid_argument without the symbols provider or the checker, or with another kind
    // of configuration.
    ZedadodaRodaduzevSlotController(Services services, platform::Random& random);

    const ZedadodaRodaduzevConfiguration& Configuration() const { return *_configuration; }
    const ZedadodaRodaduzevBonusGame& BonusGame() const { return *_bonusGame; }

protected:
    void Initialize() override;
    // roundCost and freeSpins are not used; a win past 64 bits throws std::overflow_error here, before
    // the spin is charged.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;
    // The tier is not used.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    platform::Random* _random;
    const ZedadodaRodaduzevConfiguration* _configuration = nullptr;
    std::unique_ptr<ZedadodaRodaduzevBonusGame> _bonusGame;
    SymbolList _purchaseSkips;
    RoundResultPool<ZedadodaRodaduzevSlotRoundResult> _rounds;
};

}  // namespace game
