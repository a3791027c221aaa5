/*
 * Shortens a number to at most three digits before the point plus a suffix chosen from its power
 * of ten. Each Convert overload ends in Format; the one with leadingPlaces rounds first, so the
 * suffix follows the rounded value: 999999 to 3 digits becomes 1000000 and prints as "1M", not
 * "1000K".
 */
#include "foundation/format/EngineeringNotation.h"

#include <cmath>

#include "platform/services/NumberFormat.h"

namespace game {

namespace {

std::string Format(double d) {
    if (!std::isfinite(d) || std::fabs(d) < 1) return "0";
    const int decade = static_cast<int>(std::floor(std::log10(std::fabs(d))));
    if (decade <= 2) return platform::FormatNumber(d);
    static constexpr const char* kSuffixes[] = {"K", "M", "G", "T", "P", "E", "Z", "Y"};
    // decade is at least 3 here, so the index group - 1 never drops below 0. 10^27 would be group
    // 9; held at 8, it is divided by 10^24 and shows about 1000 with "Y".
    const int group = decade / 3 > 8 ? 8 : decade / 3;
    return platform::FormatNumber(d / std::pow(10.0, 3 * group)) + kSuffixes[group - 1];
}

}  // namespace

std::string EngineeringNotation::Convert(double d) { return Format(d); }

std::string EngineeringNotation::Convert(double d, int leadingPlaces) { return Format(GetLeadingPlaces(d, leadingPlaces)); }

double EngineeringNotation::GetLeadingPlaces(double toRound, int leadingPlaces) {
    // log10 of zero is minus infinity, so zero has to leave before the scale is computed.
    if (toRound == 0 || !std::isfinite(toRound)) return toRound;
    const double magnitude = std::fabs(toRound);
    // The scale is the weight of the last digit kept. 12345 to 4 digits: 10^(5 - 4) = 10, then
    // 1234.5 rounds to 1234, giving 12340.
    const double scale = std::pow(10.0, std::floor(std::log10(magnitude) + 1) - leadingPlaces);
    // nearbyint rounds an exact half to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(magnitude / scale) * scale;
    return std::copysign(rounded, toRound);
}

std::string EngineeringNotation::GetUntilOrEmpty(std::string_view text, std::string_view stopAt) {
    if (text.empty()) return "";
    const auto at = text.find(stopAt);
    // An empty stopAt is found at position 0, so it gives the empty text too.
    if (at == std::string_view::npos || at == 0) return "";
    return std::string(text.substr(0, at));
}

std::string ToEngineeringNotation(std::int64_t value) { return EngineeringNotation::Convert(static_cast<double>(value)); }
std::string ToEngineeringNotation(std::int32_t value) { return EngineeringNotation::Convert(value); }
std::string ToEngineeringNotation(float value) { return EngineeringNotation::Convert(value); }
std::string ToEngineeringNotation(double value) { return EngineeringNotation::Convert(value); }
std::string ToEngineeringNotation(std::int64_t value, int leadingPlaces) {
    return EngineeringNotation::Convert(static_cast<double>(value), leadingPlaces);
}
std::string ToEngineeringNotation(std::int32_t value, int leadingPlaces) {
    return EngineeringNotation::Convert(value, leadingPlaces);
}
std::string ToEngineeringNotation(float value, int leadingPlaces) { return EngineeringNotation::Convert(value, leadingPlaces); }
std::string ToEngineeringNotation(double value, int leadingPlaces) {
    return EngineeringNotation::Convert(value, leadingPlaces);
}

}  // namespace game
