// DuzuzuzEzazav's round: a whole grid drawn with the base weights (paid round) or the free-spin
// weights (free-spin rounds), cascaded by the machine's FallingSymbolsSession: every pay-line hit is
// destroyed, the symbols above fall and new ones drop in, until a pass has no hit. Each pass is paid
// with its step of the round's ladder; only the final grid's scatters count. The providers and the
// checker outlive the controller. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavConfiguration.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavRoundResult.h"

namespace game {

class DuzuzuzEzazavSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the checker.
    DuzuzuzEzazavSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider);

    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return freeSpinsSymbolsProvider; }
    const DuzuzuzEzazavConfiguration& MachineConfig() const { return *_configuration; }

protected:
    // Throws std::invalid_argument for a configuration of another kind.
    void Initialize() override;
    // roundCost and firstDraw are not used: every round draws its own grid. A win that would not fit
    // in 64 bits throws std::overflow_error here, before the spin is charged.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* freeSpinsSymbolsProvider;
    const DuzuzuzEzazavConfiguration* _configuration = nullptr;
    std::unique_ptr<FallingSymbolsSession> _fallingSymbolsSession;
    RoundResultPool<DuzuzuzEzazavRoundResult> _rounds;
};

}  // namespace game
