/*
 * Does the type-independent part of reading and writing JSON for the templates of JsonRecord.h.
 * The number readers tell a value of the wrong kind from one that is merely out of range, and the
 * two fail with different texts. The object helpers serve records and maps: BeginObject must run
 * before AppendMember, and FindMember turns a key into the index by which ReadRecord's callback
 * picks the member to fill.
 */
#include "foundation/json/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game::detail {
namespace {

// The number as the document wrote it, for the out-of-range text.
std::string NumberText(const Json& in) {
    // dump() prints non-finite numbers as null, so they get their names here.
    if (in.is_number_float()) {
        const double value = in.get<double>();
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    }
    return in.dump();
}

[[noreturn]] void ThrowOutOfRange(const Json& in, std::string_view typeName) {
    throw JsonException("Value " + NumberText(in) + " is out of range for " + std::string(typeName),
                        JsonException::Text::Exact);
}

// A huge integer in the text arrives as a floating-point number; tell it apart from a fraction.
bool IsWholeNumberOutside(const Json& in, double min, double max) {
    if (!in.is_number_float()) return false;
    const double value = in.get<double>();
    // For Int32, 3e9 counts as out of range; 2.5 and 5.0 do not, and the caller then refuses them
    // as the wrong kind.
    return std::isfinite(value) && std::trunc(value) == value && (value < min || value > max);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal takes no end for b and would read past a shorter
    // one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

void ThrowWrongKind(const Json& in, std::string_view expected, std::string_view typeName) {
    throw JsonException("Expected " + std::string(expected) + " for " + std::string(typeName) + ", got " +
                        in.type_name());
}

std::int64_t ReadSigned(const Json& in, std::string_view typeName, std::int64_t min, std::int64_t max) {
    // The parser stores non-negative integers as unsigned, and is_number_integer() is true for
    // those too. Were the signed branch first, 9223372036854775808 would turn negative on
    // conversion and be judged by the wrong value.
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max)) ThrowOutOfRange(in, typeName);
        return static_cast<std::int64_t>(value);
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (value < min || value > max) ThrowOutOfRange(in, typeName);
        return value;
    }
    if (IsWholeNumberOutside(in, static_cast<double>(min), static_cast<double>(max))) ThrowOutOfRange(in, typeName);
    ThrowWrongKind(in, "a JSON integer", typeName);
}

std::uint64_t ReadUnsigned(const Json& in, std::string_view typeName, std::uint64_t max) {
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > max) ThrowOutOfRange(in, typeName);
        return value;
    }
    if (in.is_number_integer()) ThrowOutOfRange(in, typeName);  // negative: unsigned ones arrive above
    if (IsWholeNumberOutside(in, 0.0, static_cast<double>(max))) ThrowOutOfRange(in, typeName);
    ThrowWrongKind(in, "a JSON integer", typeName);
}

double ReadNumber(const Json& in, std::string_view typeName, double limit, double clamp) {
    if (!in.is_number()) ThrowWrongKind(in, "a JSON number", typeName);
    const double value = in.get<double>();
    // Negated so that NaN fails as well: it compares false with the limit, whereas a plain
    // "greater than" test would let it through.
    if (!(std::fabs(value) <= limit)) ThrowOutOfRange(in, typeName);
    return std::clamp(value, -clamp, clamp);
}

bool ReadBool(const Json& in) {
    if (!in.is_boolean()) ThrowWrongKind(in, "a JSON boolean", "Boolean");
    return in.get<bool>();
}

void ReadText(const Json& in, std::string& out) {
    if (in.is_null()) {
        out.clear();
        return;
    }
    if (!in.is_string()) ThrowWrongKind(in, "JSON text", "String");
    out = in.get_ref<const std::string&>();
}

// A float is written as the shortest decimal that reads back as the same float, so 0.1f goes out as
// 0.1 rather than as the double 0.10000000149011612.
void WriteFloat(Json& out, float value) {
    // Non-finite values have no decimal form to shorten; they are stored as they are, and the
    // library prints them as null.
    if (!std::isfinite(value)) {
        out = static_cast<double>(value);
        return;
    }
    char text[32];
    // The shortest form of a float, such as -1.17549435e-38, fits well within the buffer. to_chars
    // adds no terminating zero, so from_chars takes its end from written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    out = shortest;
}

void RequireObject(const Json& in, std::string_view typeName) {
    if (!in.is_object()) ThrowWrongKind(in, "a JSON object", typeName);
}

void RequireArray(const Json& in) {
    if (!in.is_array()) ThrowWrongKind(in, "a JSON array", "a list");
}

std::size_t FindMember(std::span<const std::string_view> names, std::string_view key) {
    // The exact pass finishes before the loose one starts: with the names "ID" and "id", the key
    // "id" gives 1, where a single loose pass would give 0.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == key) return i;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoringAsciiCase(names[i], key)) return i;
    return names.size();
}

void BeginObject(Json& out, std::size_t members) {
    out = Json::object();
    // The ordered object keeps its members in a vector, so reserving spares reallocations while
    // they are appended.
    out.get_ref<Json::object_t&>().reserve(members);
}

Json& AppendMember(Json& object, std::string_view key) {
    // The cast reaches the vector beneath the ordered map, whose own emplace would scan for an
    // equal key. The returned reference may dangle once a later append grows the vector, so fill
    // each member before adding the next.
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    return members.emplace_back(std::string(key), nullptr).second;
}

}  // namespace game::detail
