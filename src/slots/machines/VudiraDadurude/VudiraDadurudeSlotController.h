// VudiraDadurude's round: one screen from the base weights (free spins too); in the paid round only,
// a roll of at most the insertion chance (a chance of 0 never) puts a weighted number of jackpot
// symbols on distinct cells, a number at the required count making it a jackpot round (its coins are
// the jackpot symbol's ordinary hits); then the pay-line and scatter hits; a bonus-game scatter hit
// draws the whole gift bonus: gifts open until the first empty one or the required count, each
// holding a jackpot symbol with the chance for the count collected so far, and pays the bet × (the
// jackpot symbol's payout for the count / 100, truncated first). No state between rounds. The round's
// coins are computed before it is handed on, so a win too large for 64 bits fails the spin before
// anything is charged. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeConfiguration.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeRoundResult.h"

namespace game {

class VudiraDadurudeSlotController final : public KVSlotController {
public:
    // Throws std::invalid_argument without the symbols provider, the checker or a VudiraDadurudeConfiguration.
    VudiraDadurudeSlotController(Services services, platform::Random& random);

    const VudiraDadurudeConfiguration& Configuration() const { return *_configuration; }

    // count jackpot symbols on distinct cells of the grid, uniformly; past the last free cell the
    // error is logged and the insertion stops.
    void InsertJackpotSymbols(SlotGrid& grid, std::int32_t count);
    // The gift bonus at this bet, into bonus (its rounds replaced).
    void GetBonusGameRounds(std::int64_t bet, VudiraDadurudeRoundResult::BonusGameResults& bonus);
    // bet × (the jackpot symbol's payout for count / 100), the division first.
    std::int64_t BonusGameWin(std::int64_t bet, std::int32_t count) const;

    // roundCost and firstDraw are not used: the screen is always drawn.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

protected:
    void Initialize() override;

private:
    platform::Random* _random;
    const VudiraDadurudeConfiguration* _configuration = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> _cells;
    std::vector<std::pair<std::int32_t, std::int32_t>> _candidates;
    RoundResultPool<VudiraDadurudeRoundResult> _rounds;
};

}  // namespace game
