/*
 * Writes numbers as text by way of a decimal form: a sign, a digit string and the position of the
 * point. Both entry points build that form, then write it in the general style or hand it to
 * Custom, which rounds and pads it to a parsed pattern. Rounding looks at decimal digits and not
 * at the binary value, and Trim restores the form after each step that may leave zeros at its
 * ends. NaN and the infinities return before any of this, whatever the format.
 */
#include "platform/services/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

// A decimal number: the value is 0.<digits> x 10^point, digits without leading or trailing zeros
// (none at all for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    // 12.5 is digits "125" with point 2; 0.05 is digits "5" with point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

void Trim(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    // Each leading zero dropped moves the point down by one, while trailing zeros leave it alone:
    // "0050" with point 3 becomes "5" with point 1, still 5.
    d.point -= static_cast<int>(lead);
    if (d.digits.empty()) d.point = 0;
}

Decimal FromReal(double value) {
    Decimal d;
    // Also true for -0.0; General and Custom leave out the sign of a zero.
    d.negative = std::signbit(value);
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));  // d.dddddddddddddde±XX
    // The text has fixed places: a digit, the point, 14 digits from index 2, the 'e' at 16 and the
    // signed exponent from 17. 1234.5 prints as 1.23450000000000e+03, which gives digits "12345"
    // and point 4.
    d.digits.push_back(text[0]);
    d.digits.append(text + 2, 14);
    d.point = std::atoi(text + 17) + 1;
    Trim(d);
    return d;
}

Decimal FromInteger(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating as unsigned also gives the right magnitude for the smallest int64, whose positive
    // value does not fit the signed type.
    const std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Keeps `fraction` digits after the point; a dropped half or more rounds the magnitude up.
void RoundAwayFromZero(Decimal& d, int fraction) {
    // How many digits stay, counted from the first one. 2.25 to one fraction digit is "225" with
    // point 1: two stay, the dropped 5 rounds up, and "23" is left.
    const long keep = static_cast<long>(d.point) + fraction;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The first dropped place is a zero ahead of the digits, so the value is below half a unit:
    // 0.05 to no fraction digits has keep -1. At keep 0 the first digit still decides, and 0.5
    // becomes 1.
    if (keep < 0) {
        d.digits.clear();
        Trim(d);
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry turns nines into zeros from the right. When every kept digit was a nine, a 1
        // goes in front and the point moves: 9.96 to one fraction digit goes from "99" to "100"
        // with point 2, which is 10.
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    Trim(d);
}

// The digits before the point ("" when there are none) and after it (as many as there are).
std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return "";
    // A point beyond the digits means that Trim removed zeros, which are put back here: "12" with
    // point 4 gives "1200".
    std::string out = d.digits.substr(0, static_cast<std::size_t>(d.point));
    out.append(static_cast<std::size_t>(d.point) - out.size(), '0');
    return out;
}
std::string FractionDigits(const Decimal& d) {
    if (d.point >= static_cast<int>(d.digits.size())) return "";
    if (d.point >= 0) return d.digits.substr(static_cast<std::size_t>(d.point));
    // A negative point stands for zeros right after the decimal point: "5" with point -1 gives
    // "05", as in 0.05.
    return std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
}

std::string General(const Decimal& d, const NumberFormatInfo& info) {
    if (d.IsZero()) return "0";
    std::string out = d.negative ? info.negativeSign : "";
    // Scientific form has one digit before its point, hence one less. 0.00001 has exponent -5 and
    // is still written out; 10^15 becomes 1E+15.
    const int exponent = d.point - 1;
    if (exponent >= 15 || exponent < -5) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += info.numberDecimalSeparator + d.digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + e;
    }
    const std::string integer = IntegerDigits(d);
    const std::string fraction = FractionDigits(d);
    out += integer.empty() ? "0" : integer;
    if (!fraction.empty()) out += info.numberDecimalSeparator + fraction;
    return out;
}

struct Pattern {
    std::string prefix;
    std::string suffix;
    int minInteger = 0;
    bool grouping = false;
    int minFraction = 0;
    int maxFraction = 0;
};

bool IsPlace(char c) { return c == '0' || c == '#'; }

Pattern ParsePattern(std::string_view format) {
    // The body runs from the first to the last of these characters, so a full stop in trailing
    // text stretches it, and the text between is then refused: "0 pts." throws.
    const auto first = format.find_first_of("0#.,");
    const auto last = format.find_last_of("0#.,");
    if (first == std::string_view::npos) throw std::invalid_argument("Number format without digits: " + std::string(format));
    Pattern p;
    p.prefix = std::string(format.substr(0, first));
    p.suffix = std::string(format.substr(last + 1));
    // These would scale, switch sections, quote or go scientific in a format string; copying them as
    // text would print a wrong number without a word.
    for (const std::string* literal : {&p.prefix, &p.suffix})
        if (literal->find_first_of("%;\\'\"") != std::string::npos || literal->find("\u2030") != std::string::npos)
            throw std::invalid_argument("Unsupported number format: " + std::string(format));
    if (!p.suffix.empty() && (p.suffix[0] == 'E' || p.suffix[0] == 'e'))
        throw std::invalid_argument("Unsupported number format: " + std::string(format));
    const std::string_view body = format.substr(first, last - first + 1);
    const auto dot = body.find('.');
    const std::string_view integer = body.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
    bool seenZero = false;
    bool placeBefore = false;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const char c = integer[i];
        if (IsPlace(c)) {
            seenZero = seenZero || c == '0';
            // Every place from the first '0' on has to be filled, a '#' too: "#,##0" needs one
            // digit, "0##" three.
            if (seenZero) ++p.minInteger;
            placeBefore = true;
        } else if (c == ',') {
            // Only a separator between two digit places groups; one before the point would scale.
            if (!placeBefore || integer.find_first_of("0#", i) == std::string_view::npos)
                throw std::invalid_argument("Unsupported number format: " + std::string(format));
            p.grouping = true;
        } else {
            throw std::invalid_argument("Unsupported number format: " + std::string(format));
        }
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (!IsPlace(c)) throw std::invalid_argument("Unsupported number format: " + std::string(format));
        ++p.maxFraction;
        // The minimum reaches to the last '0': "0.0#" writes one or two digits, "0.#0" exactly
        // two.
        if (c == '0') p.minFraction = p.maxFraction;
    }
    return p;
}

std::string Group(const std::string& digits, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string Custom(Decimal d, std::string_view format, const NumberFormatInfo& info) {
    const Pattern p = ParsePattern(format);
    // Rounding comes before the split because a carry can lengthen the integer part: 999.9 with
    // "#,##0" becomes 1,000.
    RoundAwayFromZero(d, p.maxFraction);
    std::string integer = IntegerDigits(d);
    // Without a '0' before the point nothing is filled in: 0.5 with "#.0" gives ".5", and zero
    // with "#" gives an empty text.
    if (static_cast<int>(integer.size()) < p.minInteger)
        integer.insert(0, static_cast<std::size_t>(p.minInteger) - integer.size(), '0');
    if (p.grouping) integer = Group(integer, info.numberGroupSeparator);
    std::string fraction = FractionDigits(d);
    if (static_cast<int>(fraction.size()) < p.minFraction)
        fraction.append(static_cast<std::size_t>(p.minFraction) - fraction.size(), '0');
    // Tested after rounding, so -0.04 with "0.0" gives "0.0" without a sign. The sign goes ahead
    // of the prefix.
    std::string out = d.negative && !d.IsZero() ? info.negativeSign : "";
    out += p.prefix + integer;
    if (!fraction.empty()) out += info.numberDecimalSeparator + fraction;
    return out + p.suffix;
}

bool IsGeneral(std::string_view format) { return format.empty() || format == "G" || format == "g"; }

}  // namespace

std::string FormatNumber(double value, std::string_view format, const NumberFormatInfo& info) {
    if (std::isnan(value)) return info.naNSymbol;
    if (std::isinf(value)) return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
    const Decimal d = FromReal(value);
    return IsGeneral(format) ? General(d, info) : Custom(d, format, info);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const NumberFormatInfo& info) {
    const Decimal d = FromInteger(value);
    if (!IsGeneral(format)) return Custom(d, format, info);
    // An integer is written in full however large.
    if (d.IsZero()) return "0";
    return (d.negative ? info.negativeSign : "") + IntegerDigits(d);
}

}  // namespace platform
