// Zer81's round: one screen drawn with the machine's symbols provider, paid or free, its ways hits
// from the ways checker and its scatters; the common chain runs the free spins its scatters award.
// The round's coins are computed before the round is handed on, so a win too large for 64 bits fails
// the spin before anything is charged. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/Zer81/Zer81Configuration.h"
#include "slots/machines/Zer81/Zer81RoundResult.h"

namespace game {

class Zer81SlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a Zer81Configuration.
    explicit Zer81SlotController(Services services);

    const Zer81Configuration& Configuration() const { return *_configuration; }

protected:
    void Initialize() override;
    // roundCost, freeSpins and firstDraw do not change the round: no bonus purchase, no free-spin rules
    // of its own.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const Zer81Configuration* _configuration = nullptr;
    RoundResultPool<Zer81RoundResult> _rounds;
};

}  // namespace game
