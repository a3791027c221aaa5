// Names of enumerations, declared once with JSON_ENUM right after the enumeration, in its namespace:
// JSON and REST paths write an enumeration as its member name exactly as declared and read it back
// only from that name. Needs no JSON library, so any header may use it. List every member: a value
// without a name cannot be written.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "foundation/json/detail/ForEach.h"

namespace game {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
struct EnumTable {
    std::string_view typeName;
    std::array<EnumName<E>, N> names;
};

// An enumeration whose names JSON_ENUM declared (found by argument-dependent lookup).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { KvJsonEnumTable(static_cast<const E*>(nullptr)); };

namespace detail {
template <class E, std::size_t N>
constexpr EnumTable<E, N> MakeEnumTable(std::string_view typeName, const EnumName<E> (&names)[N]) {
    EnumTable<E, N> table{typeName, {}};
    for (std::size_t i = 0; i < N; ++i) table.names[i] = names[i];
    return table;
}

// One table per enumeration, built at compile time.
template <NamedEnum E>
struct EnumTableOf {
    static constexpr auto table = KvJsonEnumTable(static_cast<const E*>(nullptr));
};
}  // namespace detail

// The enumeration's name as written in JSON_ENUM ("QuestType", or "User::Kind" for a nested one).
template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return detail::EnumTableOf<E>::table.typeName;
}

template <NamedEnum E>
constexpr std::optional<std::string_view> EnumToName(E value) {
    for (const auto& entry : detail::EnumTableOf<E>::table.names)
        if (entry.value == value) return entry.name;
    return std::nullopt;
}

// Exact names only: "quest" is not QUEST.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : detail::EnumTableOf<E>::table.names)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace game

//     enum class QuestType { QUEST, SPIN };
//     JSON_ENUM(QuestType, QUEST, SPIN)
// A nested enumeration is named with its class: JSON_ENUM(User::Kind, ...) after the class.
#define JSON_ENUM(Type, ...)                                                                    \
    constexpr auto KvJsonEnumTable(const Type*) noexcept {                                      \
        return ::game::detail::MakeEnumTable<Type>(                                             \
            #Type, {KV_DETAIL_FOR_EACH(KV_DETAIL_JSON_ENUM_ENTRY, Type, __VA_ARGS__)});        \
    }
#define KV_DETAIL_JSON_ENUM_ENTRY(Type, member) ::game::EnumName<Type>{Type::member, #member},
