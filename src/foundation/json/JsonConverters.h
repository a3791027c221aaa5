// The converters of the app-wide JSON settings, for the kinds whose wire form is not the JSON
// library's plain one: enumerations as member names, date-times as "yyyy-MM-dd HH:mm:ss" text and
// the game's observable values as bare values. ReadJson and WriteJson (JsonRecord.h) pick them by
// type; call them directly only from a hand-written JSON form. Light: no full JSON library here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/DateTime.h"
#include "foundation/json/JsonFwd.h"
#include "platform/rx/ReactiveProperty.h"

namespace game {

namespace detail {
void WriteEnumName(Json& out, const std::string_view* name, std::string_view typeName, long long value);
// The text of a JSON string that should hold a member name of typeName; anything else fails.
std::string_view ReadEnumText(const Json& in, std::string_view typeName);
[[noreturn]] void ThrowUnknownEnumName(std::string_view typeName, std::string_view name);
}  // namespace detail

// Writes the member name exactly as declared; reads only that name. A JSON integer is refused:
// the server's numbers for an enumeration are not the client's.
struct EnumConverter {
    static constexpr std::string_view Name = "EnumConverter";

    template <NamedEnum E>
    static void Write(Json& out, E value) {
        const auto name = EnumToName(value);
        detail::WriteEnumName(out, name ? &*name : nullptr, EnumTypeName<E>(),
                              static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }

    template <NamedEnum E>
    static E Read(const Json& in) {
        const std::string_view text = detail::ReadEnumText(in, EnumTypeName<E>());
        if (auto value = EnumFromName<E>(text)) return *value;
        detail::ThrowUnknownEnumName(EnumTypeName<E>(), text);
    }
};

// "yyyy-MM-dd HH:mm:ss": no zone, no fraction, nothing else accepted.
struct DateTimeConverter {
    static constexpr std::string_view Name = "DateTimeConverter";

    static void Write(Json& out, const DateTime& value);
    static DateTime Read(const Json& in);

    static std::string ToText(const DateTime& value);
    // Empty unless the text is exactly the format and names a valid date-time.
    static std::optional<DateTime> FromText(std::string_view text);
};

namespace detail {
template <class T>
inline constexpr std::string_view ReactiveConverterName{};
template <>
inline constexpr std::string_view ReactiveConverterName<std::int32_t> = "ReactiveIntPropertyConverter";
template <>
inline constexpr std::string_view ReactiveConverterName<std::int64_t> = "ReactiveLongPropertyConverter";
template <>
inline constexpr std::string_view ReactiveConverterName<std::string> = "ReactiveStringPropertyConverter";
template <>
inline constexpr std::string_view ReactiveConverterName<bool> = "ReactiveBoolPropertyConverter";
template <>
inline constexpr std::string_view ReactiveConverterName<float> = "ReactiveFloatPropertyConverter";
template <>
inline constexpr std::string_view ReactiveConverterName<double> = "ReactiveDoublePropertyConverter";
}  // namespace detail

// Observable values of the six types above; any other ReactiveProperty has no JSON form.
template <class T>
concept JsonObservableType = !detail::ReactiveConverterName<T>.empty();

// Every read builds a new ReactiveProperty, so a member read from JSON is rebound, never written into:
// subscribers of the old value hear nothing. A JSON null fails with exactly "Value is null"; a number
// outside the target fails with exactly "Value {0} is out of range for {1}", {0} being the number as
// the document wrote it and {1} "Int32" for int32_t, "Int64" for int64_t, "Single" for float (beyond
// ±3.4028235e38) and "Double" for double.
template <JsonObservableType T>
struct ReactivePropertyConverter {
    static constexpr std::string_view Name = detail::ReactiveConverterName<T>;

    static void Write(Json& out, const platform::ReactiveProperty<T>& value);
    // Integers only from JSON integers, text only from JSON text, booleans only from JSON booleans.
    static platform::ReactiveProperty<T> Read(const Json& in);
};

using ReactiveIntPropertyConverter = ReactivePropertyConverter<std::int32_t>;
using ReactiveLongPropertyConverter = ReactivePropertyConverter<std::int64_t>;
using ReactiveStringPropertyConverter = ReactivePropertyConverter<std::string>;
using ReactiveBoolPropertyConverter = ReactivePropertyConverter<bool>;
using ReactiveFloatPropertyConverter = ReactivePropertyConverter<float>;
using ReactiveDoublePropertyConverter = ReactivePropertyConverter<double>;

}  // namespace game
