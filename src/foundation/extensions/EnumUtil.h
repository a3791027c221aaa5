// The members of an enumeration whose names JSON_ENUM declared (the one place where an enumeration
// lists its members): every named value, one entry per name, ordered by value read as unsigned (so a
// negative value comes after the positive ones), and their count. Computed at compile time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

#include "foundation/json/JsonEnum.h"

namespace game::EnumUtil {

template <NamedEnum E>
constexpr auto GetValues() {
    constexpr auto table = KvJsonEnumTable(static_cast<const E*>(nullptr));
    std::array<E, table.names.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = table.names[i].value;
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::sort(values.begin(), values.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return values;
}

template <NamedEnum E>
constexpr int GetCount() {
    return static_cast<int>(GetValues<E>().size());
}

}  // namespace game::EnumUtil
