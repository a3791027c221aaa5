// One VerureviVizoriz round: the screen as played (the sticky wilds in place during free spins), its
// line and scatter hits, the round multiplier after this round, the cells that became sticky in it
// per wild kind (none in the paid round), and how many wilds of each kind the freshly drawn screen
// showed. Its line wins are multiplied by the round multiplier; a coin scatter adds its plain coins,
// never multiplied. Free spins are won by scatters, in free spins too. Never a bonus game.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

class VerureviVizorizRoundResult final : public BaseSlotRoundResult {
public:
    // An empty result for the machine's RoundResultPool.
    VerureviVizorizRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        RoundMultiplier = 1;
        SingleStickyWildsPositions.clear();
        DoubleStickyWildsPositions.clear();
        TripleStickyWildsPositions.clear();
        SingleWildsHit = DoubleWildsHit = TripleWildsHit = 0;
    }

    std::int32_t RoundMultiplier = 1;
    std::vector<SlotPosition> SingleStickyWildsPositions;
    std::vector<SlotPosition> DoubleStickyWildsPositions;
    std::vector<SlotPosition> TripleStickyWildsPositions;
    std::int32_t SingleWildsHit = 0;
    std::int32_t DoubleWildsHit = 0;
    std::int32_t TripleWildsHit = 0;

    std::int32_t NewStickyWilds() const {
        return static_cast<std::int32_t>(SingleStickyWildsPositions.size() + DoubleStickyWildsPositions.size() +
                                         TripleStickyWildsPositions.size());
    }

    // The round's free spins won the chain on.
    bool HasBonusGameResult() const override { return WonFreeSpins() > 0; }
    // Throws std::overflow_error when the coins would not fit in 64 bits.
    std::int64_t GetWonCoins() const override;
};

}  // namespace game
