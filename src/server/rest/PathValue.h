// Values written into REST paths and queries: integers in decimal, booleans "True"/"False",
// enumerations by member name, and text percent-encoded as UTF-8 whoever supplied it, so that no
// value can end itself early, start another key or change the path.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/json/JsonEnum.h"

namespace game::rest {

std::string PercentEncode(std::string_view text);

inline std::string PathValue(bool value) { return value ? "True" : "False"; }
inline std::string PathValue(std::string_view text) { return PercentEncode(text); }
inline std::string PathValue(const std::string& text) { return PercentEncode(text); }
inline std::string PathValue(const char* text) { return PercentEncode(text); }

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
std::string PathValue(T value) {
    return std::to_string(value);
}

template <class E>
    requires std::is_enum_v<E>
std::string PathValue(E value) {
    auto name = EnumToName(value);
    if (!name) throw std::invalid_argument("an enumeration value without a name cannot go into a path");
    return PercentEncode(*name);
}

}  // namespace game::rest
