// A decimal number held exactly: units × 10^-scale (scale 0 to 18), for configured values that must
// keep the digits they were written with (0.1 is one tenth, not the double nearest to it). Compared
// with each other exactly, and with a double as the decimal that double is written as in the fewest
// digits that read back to it (0.1 → 0.1), so a decimal a little above 0.1 is above it.
#pragma once

#include <compare>
#include <cstdint>

namespace game {

class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    // Throws std::invalid_argument for a scale outside 0 to MaxScale.
    explicit Decimal(std::int64_t units, int scale = 0);

    std::int64_t units() const { return _units; }
    int scale() const { return _scale; }
    double ToDouble() const;

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    // Unordered against NaN.
    friend std::partial_ordering operator<=>(const Decimal& a, double b);

private:
    std::int64_t _units = 0;
    int _scale = 0;
};

}  // namespace game
