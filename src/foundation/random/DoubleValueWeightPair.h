// A real value with its weight of being drawn (a multiplier such as 1.5), for WeightedRandom's draws.
#pragma once

#include <cstdint>

namespace game {

struct DoubleValueWeightPair {
    double value = 0;
    std::int32_t weight = 0;
    double Value() const { return value; }
    std::int32_t Weight() const { return weight; }
};

}  // namespace game
