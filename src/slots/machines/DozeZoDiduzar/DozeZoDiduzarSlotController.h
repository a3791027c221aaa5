// DozeZoDiduzar's round: one screen drawn with the base weights in the paid round and the free-spin
// weights in free spins, its pay-line and scatter hits; the paid round sets the coins multiplier to 1;
// a scatter hit spins the free-spins wheel and then the multipliers wheel once each, adding the first's
// free spins and replacing the multiplier by the second's WON_COINS_MULTIPLIER, for this round and the
// rest of the chain. The round's coins are computed before it is handed on, so a win too large for 64
// bits fails the spin before anything is charged. The view needs BonusGameSymbolsProvider to spin its
// reels with the free-spin weights. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarConfiguration.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarRoundResult.h"

namespace game {

class DozeZoDiduzarSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider, the checker or
    // a DozeZoDiduzarConfiguration.
    DozeZoDiduzarSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const DozeZoDiduzarConfiguration& Configuration() const { return *_configuration; }
    std::int64_t CurrentCoinsMultiplier() const { return _currentCoinsMultiplier; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    platform::Random* _random;
    const DozeZoDiduzarConfiguration* _configuration = nullptr;
    std::int64_t _currentCoinsMultiplier = 1;
    RoundResultPool<DozeZoDiduzarRoundResult> _rounds;
};

}  // namespace game
