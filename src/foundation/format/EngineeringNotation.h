// Amounts of play money as short texts: at most three digits before the decimal point and a suffix
// per power of one thousand (K, M, G, T, P, E, Z, Y; Y divides by 10^24 however large the number),
// optionally rounded first to N significant digits with halves to even (1234567 to 4 digits is
// "1.235M", 12345 is "12.34K"). Magnitudes below 1, zero and not-a-number give "0". Numbers are
// written in the current culture's general format ("1,234K" on a Polish device).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class EngineeringNotation {
public:
    EngineeringNotation() = delete;

    static std::string Convert(double d);
    static std::string Convert(double d, int leadingPlaces);
    // toRound rounded to leadingPlaces significant digits; a negative value is rounded on its
    // magnitude and keeps its sign, zero stays zero.
    static double GetLeadingPlaces(double toRound, int leadingPlaces);
    // The part of text before the first occurrence of stopAt when that occurrence starts after
    // position 0; otherwise the empty text.
    static std::string GetUntilOrEmpty(std::string_view text, std::string_view stopAt);
};

std::string ToEngineeringNotation(std::int64_t value);
std::string ToEngineeringNotation(std::int32_t value);
std::string ToEngineeringNotation(float value);
std::string ToEngineeringNotation(double value);
std::string ToEngineeringNotation(std::int64_t value, int leadingPlaces);
std::string ToEngineeringNotation(std::int32_t value, int leadingPlaces);
std::string ToEngineeringNotation(float value, int leadingPlaces);
std::string ToEngineeringNotation(double value, int leadingPlaces);

}  // namespace game
