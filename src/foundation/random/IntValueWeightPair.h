// A value with its weight of being drawn (multipliers, counts), for WeightedRandom's draws.
#pragma once

#include <cstdint>

namespace game {

struct IntValueWeightPair {
    std::int32_t value = 0;
    std::int32_t weight = 0;
    std::int32_t Value() const { return value; }
    std::int32_t Weight() const { return weight; }
};

}  // namespace game
