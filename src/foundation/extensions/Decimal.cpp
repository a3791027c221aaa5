#include "foundation/extensions/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace game {

namespace {

// A number as its sign, its significant digits (no leading or trailing zeros; none for 0) and the
// power of ten p with value = 0.digits × 10^p.
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

void Normalise(Digits& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d = {};
        return;
    }
    d.point -= static_cast<int>(first);
    d.digits.erase(0, first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Digits Of(const Decimal& value) {
    Digits d;
    d.negative = value.units() < 0;
    // The magnitude through unsigned arithmetic, as -INT64_MIN does not fit.
    const auto magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value.units()) : static_cast<std::uint64_t>(value.units());
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size()) - value.scale();
    Normalise(d);
    return d;
}

// A finite double as its shortest round-trip text says it: "0.1", "-1.5e-07", "1e+300".
Digits Of(double value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    const std::string s(text, written.ptr);
    Digits d;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    bool afterPoint = false;
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] == '.') {
            afterPoint = true;
            continue;
        }
        d.digits += s[i];
        if (!afterPoint) ++d.point;
    }
    if (i < s.size()) d.point += std::atoi(s.c_str() + i + 1);
    Normalise(d);
    return d;
}

std::strong_ordering Compare(const Digits& a, const Digits& b) {
    const bool aZero = a.digits.empty(), bZero = b.digits.empty();
    if (aZero || bZero) {
        // Zero against a signed number, or two zeros.
        const int sa = aZero ? 0 : (a.negative ? -1 : 1), sb = bZero ? 0 : (b.negative ? -1 : 1);
        return sa <=> sb;
    }
    if (a.negative != b.negative) return a.negative ? std::strong_ordering::less : std::strong_ordering::greater;
    auto magnitude = a.point != b.point ? a.point <=> b.point : a.digits.compare(b.digits) <=> 0;
    return a.negative ? 0 <=> magnitude : magnitude;
}

}  // namespace

Decimal::Decimal(std::int64_t units, int scale) : _units(units), _scale(scale) {
    if (scale < 0 || scale > MaxScale) throw std::invalid_argument("a decimal's scale lies between 0 and 18");
}

double Decimal::ToDouble() const { return static_cast<double>(_units) / std::pow(10.0, _scale); }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(Of(a), Of(b)); }

std::partial_ordering operator<=>(const Decimal& a, double b) {
    if (std::isnan(b)) return std::partial_ordering::unordered;
    if (std::isinf(b)) return b > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
    return Compare(Of(a), Of(b));
}

}  // namespace game
