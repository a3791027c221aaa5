// RaduvOzud's round: a whole grid drawn with the base weights (paid round) or the free-spin weights
// (free-spin rounds), cascaded by the machine's FallingSymbolsSession: pay-line hits destroyed, the
// symbols above fall, refills drop in from the round's draw, until a pass has no hit. A free-spin
// round lays a fixed wild over reel 2, row 1 and a drawn number of extra wilds over other cells: the
// fixed one counts in every pass and is never destroyed, an extra one counts until a hit uses it.
// Only the final grid's scatters count. The providers, the checker and the generator outlive the
// controller. Main thread (or one simulator worker).
#pragma once

#include <memory>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/machines/RaduvOzud/RaduvOzudConfiguration.h"
#include "slots/machines/RaduvOzud/RaduvOzudRoundResult.h"

namespace game {

class RaduvOzudSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the checker.
    RaduvOzudSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return freeSpinsSymbolsProvider; }
    const RaduvOzudConfiguration& MachineConfig() const { return *_configuration; }

protected:
    // Throws std::invalid_argument for a configuration of another kind.
    void Initialize() override;
    // roundCost and firstDraw are not used: every round draws its own grid. A win that would not fit
    // in 64 bits throws std::overflow_error here, before the spin is charged.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    // Writes the fixed wild and the drawn number of extra wilds into _modified (a copy of the plain
    // draw), the extra wilds' cells appended to positions in placement order.
    void InsertFreeSpinsWilds(const SlotGrid& plain, std::vector<SlotPosition>& positions);

    KVSlotSymbolsProvider* freeSpinsSymbolsProvider;
    platform::Random* _random;
    const RaduvOzudConfiguration* _configuration = nullptr;
    std::unique_ptr<FallingSymbolsSession> _fallingSymbolsSession;
    // Every cell but the fixed one, reel by reel and row by row.
    std::vector<SlotPosition> _otherCells;
    RoundResultPool<RaduvOzudRoundResult> _rounds;
    // Storage kept from round to round: the grid with wilds, the cells left to place on.
    SlotGrid _modified;
    std::vector<SlotPosition> _cellsLeft;
};

}  // namespace game
