// RevoZuri's round. Every wild that lands draws a multiplier (from the paid game's table in the paid
// round, from the free spins' table in free spins) and a line pays × the sum of its wilds'
// multipliers. In free spins, drawn with their own weights, every wild that lands on a free cell stays
// there with its multiplier until the free spins end; a symbol drawn on a sticky cell is replaced by
// the sticky wild. The paid round sticks nothing and forgets its multipliers; every paid spin starts
// with no sticky wild. Free spins can be won again in free spins. The view spins its reels with
// FreeSpinsSymbolsProvider through the free spins. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/RevoZuri/RevoZuriConfiguration.h"
#include "slots/machines/RevoZuri/RevoZuriRoundResult.h"

namespace game {

class RevoZuriSlotController : public KVSlotController {
public:
    // The multipliers are drawn from random, which must outlive the controller. Throws
    // std::invalid_argument without the free-spin provider, the symbols provider or the checker, or
    // with another kind of configuration.
    RevoZuriSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return freeSpinsSymbolsProvider; }
    const RevoZuriConfiguration& Configuration() const { return *_configuration; }
    // The sticky grid, one cell per reel row; an empty instance is a free cell.
    const SlotGrid& CurrentStickySymbols() const { return _currentStickySymbols; }

protected:
    void Initialize() override;
    void ResetPersistentEffects() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    void UpdateWildMultipliersMatrix(const SlotGrid& grid, bool duringFreeSpins);

    KVSlotSymbolsProvider* freeSpinsSymbolsProvider;
    platform::Random* _random;
    const RevoZuriConfiguration* _configuration = nullptr;
    SlotGrid _currentStickySymbols;
    RevoZuriRoundResult::WildMultipliers _wildMultipliersBySymbolInstance;
    RoundResultPool<RevoZuriRoundResult> _rounds;
};

}  // namespace game
