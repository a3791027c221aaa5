/*
 * Holds the non-template half of the weighted draw: choosing the target number and building the
 * exceptions for a draw that cannot finish. The templates in the header first sum the weights,
 * then ask here for a target within that sum and walk the list themselves. The flag passed along
 * decides whether the number comes from Rand's own generator or the engine's. Failure messages
 * write reals through RealText, so they read like the other log lines.
 */
#include "foundation/random/WeightedRandom.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"

namespace game {

namespace {

// A real as the game's own log lines write it: shortest round-trip digits, plain notation for
// moderate exponents and "1E-05" style beyond (from 1e-5 down, and from 1e15 up, 1e7 for a float).
std::string RealText(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "\u221e" : "-\u221e";
    char buf[64];
    // The cast back to float matters: 0.1f printed as a double would read 0.10000000149011612
    // instead of 0.1.
    auto written = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::scientific)
                          : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string scientific(buf, written.ptr);
    const auto e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // 0.0001 has exponent -4 and stays plain, while 0.00001 becomes "1E-05"; 1e7 is "10000000" as
    // a double but "1E+07" as a float.
    if (exponent > -5 && exponent < (single ? 7 : 15)) {
        written = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        return std::string(buf, written.ptr);
    }
    auto digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) digits.insert(0, "0");
    return scientific.substr(0, e) + "E" + (exponent < 0 ? "-" : "+") + digits;
}

std::string NotDrawnText(const std::string& target, const std::string& sum) {
    return "Failed to draw random item by it's weight -> target=" + target + " sum=" + sum;
}

platform::Random& EngineRandom() { return platform::Engine::Current().Service<platform::Random>(); }

}  // namespace

platform::SystemRandom& WeightedRandom::Rand() {
    static platform::SystemRandom rand;
    return rand;
}

// The upper bound is exclusive, hence sum + 1. Weights 2 and 3 give targets 1 to 5: 1 and 2 pick
// the first item, 3 to 5 the second.
std::int64_t WeightedRandom::IntegerTarget(std::int64_t sum, bool useSystemRandom) {
    // An empty range (sum 0) gives the bottom, 1, which then survives the walk and fails the draw.
    return useSystemRandom ? Rand().NextInt64(1, sum + 1) : EngineRandom().RangeInt64(1, sum + 1);
}

double WeightedRandom::RealTarget(float sum, bool useSystemRandom) {
    return useSystemRandom ? Rand().NextDouble() * static_cast<double>(sum)
                           : static_cast<double>(EngineRandom().Range(0.0f, sum));
}

void WeightedRandom::ThrowNegativeWeight(std::size_t index, double weight) {
    throw std::invalid_argument("Can't draw by a negative weight: item " + std::to_string(index) + " weighs " +
                                RealText(weight, false));
}

// The target reported is what the walk left over, not the number drawn: weights that are all 0
// give "target=1 sum=0".
void WeightedRandom::ThrowNotDrawn(std::int64_t target, std::int64_t sum) {
    throw std::logic_error(NotDrawnText(std::to_string(target), std::to_string(sum)));
}

void WeightedRandom::ThrowNotDrawn(double target, float sum) {
    throw std::logic_error(NotDrawnText(RealText(target, false), RealText(sum, true)));
}

}  // namespace game
