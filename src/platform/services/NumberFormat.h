// Number texts in a culture's separators. Format "" or "G": at most 15 significant digits, no
// grouping, scientific from 10^15 and below 10^-5. Custom: '0' a digit always, '#' a significant
// digit, ',' between places groups by threes, '.' the point, other text around the digits is copied;
// halves round away from zero on the 15-digit decimal form (2.25 -> "2.3" with "0.0"); integers keep
// their exact digits. Other formats throw std::invalid_argument: formats are the program's, not input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/Culture.h"

namespace platform {

std::string FormatNumber(double value, std::string_view format, const NumberFormatInfo& info);
std::string FormatNumber(std::int64_t value, std::string_view format, const NumberFormatInfo& info);

// In the current culture.
inline std::string FormatNumber(double value, std::string_view format = "") {
    return FormatNumber(value, format, CultureInfo::CurrentCulture().NumberFormat());
}
inline std::string FormatNumber(std::int64_t value, std::string_view format = "") {
    return FormatNumber(value, format, CultureInfo::CurrentCulture().NumberFormat());
}

}  // namespace platform
