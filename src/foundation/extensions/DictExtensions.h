// Reads with a default and counters kept in dictionaries (counts per symbol, per event, per reward).
// Works on any map type with find and operator[]. Counters wrap on overflow instead of running into
// undefined behaviour.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace game::DictExtensions {

namespace detail {
template <std::integral V>
V WrappingAdd(V value, std::int64_t add) {
    using U = std::make_unsigned_t<V>;
    return static_cast<V>(static_cast<U>(value) + static_cast<U>(add));
}
}  // namespace detail

// The stored value when key is present, else defaultValue; the dictionary is left unchanged.
template <class Map>
typename Map::mapped_type GetValue(const Map& dict, const typename Map::key_type& key,
                                   const typename Map::mapped_type& defaultValue) {
    auto found = dict.find(key);
    return found != dict.end() ? found->second : defaultValue;
}

// Present: stores value + 1; absent: stores defaultValue.
template <class Map>
    requires std::integral<typename Map::mapped_type>
void IncrementDictValueOrSetDefault(Map& dict, const typename Map::key_type& key, int defaultValue) {
    auto found = dict.find(key);
    if (found != dict.end())
        found->second = detail::WrappingAdd(found->second, 1);
    else
        dict[key] = static_cast<typename Map::mapped_type>(defaultValue);
}

// Present: stores value + value; absent: stores value.
template <class Map>
    requires std::integral<typename Map::mapped_type>
void AddDictValueOrSetAsDefault(Map& dict, const typename Map::key_type& key, int value) {
    auto found = dict.find(key);
    if (found != dict.end())
        found->second = detail::WrappingAdd(found->second, value);
    else
        dict[key] = static_cast<typename Map::mapped_type>(value);
}

}  // namespace game::DictExtensions
