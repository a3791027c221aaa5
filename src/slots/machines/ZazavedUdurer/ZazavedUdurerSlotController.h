// ZazavedUdurer's round: one screen drawn with the machine's symbols provider in every round, paid or
// free, then its pay-line and scatter hits. The machine has no free-spin weights of its own; free
// spins that a configured scatter awards are drawn like the paid round. Main thread (or one
// simulator worker).
#pragma once

#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerConfiguration.h"
#include "slots/machines/ZazavedUdurer/ZazavedUdurerRoundResult.h"

namespace game {

class ZazavedUdurerSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider or the checker.
    explicit ZazavedUdurerSlotController(Services services);

    // None when the machine was given another kind of configuration (nothing in the round needs it).
    const ZazavedUdurerConfiguration* Configuration() const { return _configuration; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const ZazavedUdurerConfiguration* _configuration = nullptr;
    RoundResultPool<ZazavedUdurerRoundResult> _rounds;
};

}  // namespace game
