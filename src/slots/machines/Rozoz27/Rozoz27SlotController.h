// Rozoz27's round: one screen drawn with the base weights in the paid round and the free-spin weights
// in free spins, its pay-line hits, and its scatter hits in the paid round only. The round multiplier
// starts at 1 in every paid round and grows by every wild on the screen, capped at the paid round's
// cap, then through the free spins at the free-spin cap; it multiplies the round's coins. In free
// spins every free-spin symbol on the screen adds one free spin (scatters win none by count there). The
// view needs BonusGameSymbolsProvider to spin its reels with the free-spin weights. Main thread (or
// one simulator worker).
#pragma once

#include <cstdint>
#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/Rozoz27/Rozoz27Configuration.h"
#include "slots/machines/Rozoz27/Rozoz27RoundResult.h"

namespace game {

class Rozoz27SlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider, the checker or
    // a Rozoz27Configuration.
    Rozoz27SlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const Rozoz27Configuration& Configuration() const { return *_configuration; }
    // The paid round's cap for freeSpins 0 (or less), the free-spin cap otherwise.
    std::int32_t GetMaxAvailableMultiplier(std::int64_t freeSpins) const;
    std::int32_t CurrentMultiplier() const { return _currentMultiplier; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    const Rozoz27Configuration* _configuration = nullptr;
    std::int32_t _currentMultiplier = 1;
    RoundResultPool<Rozoz27RoundResult> _rounds;
};

}  // namespace game
