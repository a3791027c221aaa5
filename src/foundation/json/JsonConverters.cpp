/*
 * Turns enumerations, date-times and observable values into JSON and back, throwing JsonException
 * for what does not fit. The enumeration templates in the header look names up themselves and call
 * in here to store the name, check the kind and report failures. Date-times go through one fixed
 * 19-character text and must be valid in both directions. Observables hand their inner value to
 * WriteJson and ReadJson, so their templates are defined here, beside the full JSON helpers, and
 * instantiated at the end.
 */
#include "foundation/json/JsonConverters.h"

#include <cstdio>

#include "foundation/json/JsonRecord.h"

namespace game {
namespace {

// Enough of a bad value to recognise it in a log line, never a whole document.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kMaxShown = 64;
    if (text.size() > kMaxShown) return "\"" + std::string(text.substr(0, kMaxShown)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

// The caller must know that the text reaches at + count, as no bounds are tested here. Signs and
// spaces fail as non-digits. After a failure out may hold a partial number: "1x" leaves 1.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

namespace detail {

void WriteEnumName(Json& out, const std::string_view* name, std::string_view typeName, long long value) {
    if (name == nullptr)
        throw JsonException(std::string(typeName) + " value " + std::to_string(value) + " has no member name");
    out = *name;
}

std::string_view ReadEnumText(const Json& in, std::string_view typeName) {
    if (!in.is_string()) ThrowWrongKind(in, "a member name", typeName);
    // The view points into the string held by the JSON value, so it is good only while that value
    // lives unchanged.
    return in.get_ref<const std::string&>();
}

void ThrowUnknownEnumName(std::string_view typeName, std::string_view name) {
    throw JsonException(Quoted(name) + " is not a member name of " + std::string(typeName));
}

}  // namespace detail

void DateTimeConverter::Write(Json& out, const DateTime& value) {
    if (!value.IsValid()) throw JsonException("Invalid date-time cannot be written: " + ToText(value));
    out = ToText(value);
}

DateTime DateTimeConverter::Read(const Json& in) {
    if (!in.is_string()) detail::ThrowWrongKind(in, "date-time text", "DateTime");
    const auto& text = in.get_ref<const std::string&>();
    if (auto value = FromText(text)) return *value;
    throw JsonException("Expected a date-time as \"yyyy-MM-dd HH:mm:ss\", got " + Quoted(text));
}

std::string DateTimeConverter::ToText(const DateTime& value) {
    // snprintf cuts at the buffer's size, so even the extreme fields of an invalid date-time,
    // which Write puts in its failure text, cannot overrun it.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", value.year, value.month, value.day, value.hour,
                  value.minute, value.second);
    return text;
}

std::optional<DateTime> DateTimeConverter::FromText(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    // 0123456789012345678
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // ReadDigits checks no ranges: month 13 passes it and is left to IsValid, which runs last,
    // once the six fields are filled.
    DateTime value;
    if (!ReadDigits(text, 0, 4, value.year) || !ReadDigits(text, 5, 2, value.month) ||
        !ReadDigits(text, 8, 2, value.day) || !ReadDigits(text, 11, 2, value.hour) ||
        !ReadDigits(text, 14, 2, value.minute) || !ReadDigits(text, 17, 2, value.second) || !value.IsValid())
        return std::nullopt;
    return value;
}

template <JsonObservableType T>
void ReactivePropertyConverter<T>::Write(Json& out, const platform::ReactiveProperty<T>& value) {
    WriteJson(out, value.Value());
}

template <JsonObservableType T>
platform::ReactiveProperty<T> ReactivePropertyConverter<T>::Read(const Json& in) {
    // Tested before ReadJson, which would take null as an empty string for text and fail with
    // another message for numbers and booleans.
    if (in.is_null()) throw JsonException("Value is null", JsonException::Text::Exact);
    T value{};
    ReadJson(in, value);
    return platform::ReactiveProperty<T>(std::move(value));
}

// The template bodies are visible only in this .cpp, so a type added to ReactiveConverterName also
// needs a line here, or its users will not link.
template struct ReactivePropertyConverter<std::int32_t>;
template struct ReactivePropertyConverter<std::int64_t>;
template struct ReactivePropertyConverter<std::string>;
template struct ReactivePropertyConverter<bool>;
template struct ReactivePropertyConverter<float>;
template struct ReactivePropertyConverter<double>;

}  // namespace game
