// RovovAvivarud's round: one screen drawn with the base provider in the paid round and the free-spin
// provider in free spins (both drawing runs of equal symbols), its pay-line and scatter hits; in free
// spins a screen whose every symbol equals the first reel's top one is a symbol wall (coins × 2), and
// one or two free-spin symbols on the screen add that many free spins (three or more add none). The
// view needs FreeSpinsSymbolsProvider to spin its reels with the free-spin draw. Main thread (or one
// simulator worker).
#pragma once

#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudConfiguration.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudRoundResult.h"

namespace game {

class RovovAvivarudSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the checker.
    RovovAvivarudSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider);

    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return freeSpinsSymbolsProvider; }

protected:
    void Initialize() override {}
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* freeSpinsSymbolsProvider;
    RoundResultPool<RovovAvivarudRoundResult> _rounds;
};

}  // namespace game
