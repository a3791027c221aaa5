// One computed round as a line of JSON, for following a simulation round by round: where it stands
// in the run, the screen by reel (symbol names, top row first), every line hit with its positions and
// coins, every scatter hit with its cells, the free spins it won and its coins.
#pragma once

#include <cstdint>
#include <string>

#include "slots/engine/RoundResults.h"

namespace game {

class RoundTrace {
public:
    RoundTrace() = delete;
    // spin: the paid spin's index in the worker's run; round: the round's index in the spin's chain;
    // freeSpins: the round's free-spin count (0 for the paid round).
    static std::string Line(std::int64_t spin, std::int64_t round, std::int64_t freeSpins,
                            const BaseSlotRoundResult& result);
};

}  // namespace game
